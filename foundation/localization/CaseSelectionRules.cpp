/*
 * Finds which of a language's ";"-separated regular expressions apply to a text and reports the
 * last one. The constructor only splits the list; the first LastMatch or Compile call builds one
 * ICU matcher per item. Later calls reset and reuse those matchers, so even a const call changes
 * state shared by the holders of the object.
 */
#include "foundation/localization/CaseSelectionRules.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <stdexcept>

namespace Extensions::Localization {

struct CaseSelectionRules::Compiled {
  std::vector<std::unique_ptr<icu::RegexMatcher>> matchers;
};

// Empty items are kept, so positions stay aligned between rules and forms: "a;;b" gives "a", ""
// and "b", and an empty list gives one empty item.
std::vector<std::string> CaseSelectionRules::Split(std::string_view list) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    size_t stop = list.find(';', start);
    out.emplace_back(list.substr(start, stop == std::string_view::npos ? std::string_view::npos : stop - start));
    if (stop == std::string_view::npos) return out;
    start = stop + 1;
  }
}

CaseSelectionRules::CaseSelectionRules(std::string_view selectionPattern)
    : source_(selectionPattern), patterns_(Split(selectionPattern)) {}

CaseSelectionRules::~CaseSelectionRules() = default;

void CaseSelectionRules::Compile() const {
  if (compiled_) return;
  // Filled aside and stored only when complete: after a throw compiled_ is still null, and the
  // next call starts over instead of using half a list.
  auto compiled = std::make_unique<Compiled>();
  for (const auto& pattern : patterns_) {
    UErrorCode status = U_ZERO_ERROR;
    auto matcher = std::make_unique<icu::RegexMatcher>(icu::UnicodeString::fromUTF8(pattern), 0, status);
    if (U_FAILURE(status))
      throw std::invalid_argument("case selection rule \"" + pattern + "\" does not compile: " + u_errorName(status));
    compiled->matchers.push_back(std::move(matcher));
  }
  compiled_ = std::move(compiled);
}

int CaseSelectionRules::LastMatch(std::string_view text) const {
  Compile();
  // Each matcher reads the input in place; it is reset to the next input before use.
  icu::UnicodeString input = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  int last = -1;
  for (size_t i = 0; i < compiled_->matchers.size(); ++i) {
    auto& matcher = *compiled_->matchers[i];
    matcher.reset(input);
    UErrorCode status = U_ZERO_ERROR;
    // A rule need only occur somewhere in the text, not cover it; a search that ends in an error
    // counts as no match.
    if (matcher.find(0, status) && U_SUCCESS(status)) last = static_cast<int>(i);
  }
  return last;
}

}  // namespace Extensions::Localization
