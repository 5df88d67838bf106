/*
 * Turns a text with case tags into an ordinary composite format once, then fills it for each
 * display. The constructor finds the highest numbered item, gives each tag the next free number
 * and records its forms in cases_. GetView puts the caller's arguments in the low slots and the
 * chosen forms in the slots after them, then lets CompositeFormatter write the result. Only
 * position links a case to its item, so cases_ must keep the order in which the tags were
 * numbered.
 */
#include "foundation/localization/CaseStringData.h"

#include <unicode/regex.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <charconv>
#include <stdexcept>

#include "foundation/localization/CompositeFormatter.h"

namespace Extensions::Localization {

namespace {

const icu::RegexPattern& Compiled(const char* pattern) {
  UErrorCode status = U_ZERO_ERROR;
  icu::RegexPattern* compiled = icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(pattern), 0, status);
  if (U_FAILURE(status)) throw std::logic_error(std::string("pattern does not compile: ") + pattern);
  return *compiled;
}

// Compiled once, kept for the run; a pattern is shared safely, matchers are not.
const icu::RegexPattern& ParamPattern() {
  static const icu::RegexPattern& pattern = Compiled(CaseStringData::kParamPattern);
  return pattern;
}
const icu::RegexPattern& CasePattern() {
  static const icu::RegexPattern& pattern = Compiled(CaseStringData::kCasePattern);
  return pattern;
}

// The matcher keeps a reference to the input, which must outlive it.
std::unique_ptr<icu::RegexMatcher> Matcher(const icu::RegexPattern& pattern, const icu::UnicodeString& input) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexMatcher> matcher(pattern.matcher(input, status));
  if (U_FAILURE(status)) throw std::runtime_error("regular expression matcher failed");
  return matcher;
}

std::string Group(icu::RegexMatcher& matcher, int group) {
  UErrorCode status = U_ZERO_ERROR;
  std::string out;
  matcher.group(group, status).toUTF8String(out);
  return out;
}

icu::UnicodeString Unicode(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

// Rules for one text alone: refused at once when they do not compile.
std::shared_ptr<const CaseSelectionRules> CompiledRules(std::string_view selectionPattern) {
  auto rules = std::make_shared<const CaseSelectionRules>(selectionPattern);
  rules->Compile();
  return rules;
}

// The search resumes after the inserted text, so a replacement is not itself searched. An empty
// `what` would make the loop endless; a matched tag has at least its delimiters.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace

CaseStringData::Case::Case(int argIndex, std::shared_ptr<const CaseSelectionRules> rules,
                           std::vector<std::string> cases)
    : argIndex(argIndex), cases(std::move(cases)), rules_(std::move(rules)) {}

const std::string& CaseStringData::Case::Select(std::span<const FormatArg> args) const {
  if (argIndex < 0 || static_cast<size_t>(argIndex) >= args.size())
    throw std::out_of_range("Index was outside the bounds of the array.");
  // The rules see the argument as plain text without any format: 1234 is matched as "1234" even
  // where the item shows it as "1,234".
  int rule = rules_->LastMatch(CompositeFormatter::ToText(args[static_cast<size_t>(argIndex)]));
  if (rule < 0) throw std::runtime_error("Can't identify case.");
  // A tag may list fewer forms than the language has rules. That shows only here, when the winning
  // rule has no form: rule index 2 in a tag with two forms throws.
  if (static_cast<size_t>(rule) >= cases.size()) throw std::out_of_range("Index was outside the bounds of the array.");
  return cases[static_cast<size_t>(rule)];
}

CaseStringData::CaseStringData(std::string_view text, std::string_view selectionPattern)
    : CaseStringData(text, CompiledRules(selectionPattern)) {}

// `rules` must not be null: Source() is read from it here, and each Case keeps a share of it for
// later choices.
CaseStringData::CaseStringData(std::string_view text, std::shared_ptr<const CaseSelectionRules> rules)
    : BaseStringData(std::string(text)), selectionPattern_(rules->Source()) {
  icu::UnicodeString input = Unicode(text);
  auto params = Matcher(ParamPattern(), input);
  UErrorCode status = U_ZERO_ERROR;
  while (params->find(status) && U_SUCCESS(status)) {
    // Numbers that are not plain ASCII decimals in range are not items.
    std::string digits = Group(*params, 1);
    int number = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (ec == std::errc() && end == digits.data() + digits.size() && number > maxParam_) maxParam_ = number;
  }

  auto tags = Matcher(CasePattern(), input);
  status = U_ZERO_ERROR;
  int i = 0;
  while (tags->find(status) && U_SUCCESS(status)) {
    // One decimal digit of any script names the argument.
    UErrorCode s = U_ZERO_ERROR;
    int argIndex = u_charDigitValue(tags->group(2, s).char32At(0));
    // Empty forms survive the split, so "<#0:;s#>" adds nothing under the first rule and "s" under
    // the second.
    cases_.emplace_back(argIndex, rules, CaseSelectionRules::Split(Group(*tags, 3)));
    std::string item = "{";
    // Numbering starts above the highest item, gaps included: with {0} and {2} in the text, the
    // first tag becomes {3} and the second {4}.
    item.append(std::to_string(maxParam_ + 1 + i)).push_back('}');
    // The matcher walks the unchanged `input` while `value` is rewritten. When the same tag stands
    // twice, the first pass replaces both; the second match finds nothing to replace but still
    // adds a case and uses up a number, which keeps later tags in step with their cases.
    ReplaceAll(value, Group(*tags, 1), item);
    ++i;
  }
}

bool CaseStringData::HasCaseTag(std::string_view text) {
  // Every tag starts so; most texts have none and need no matcher.
  if (text.find("<#") == std::string_view::npos) return false;
  const icu::UnicodeString input = Unicode(text);  // the matcher reads it in place
  auto matcher = Matcher(CasePattern(), input);
  UErrorCode status = U_ZERO_ERROR;
  return matcher->find(status) && U_SUCCESS(status);
}

std::string CaseStringData::GetView(std::span<const FormatArg> args) const {
  // The number of slots the text's own items need; with no items maxParam_ is -1 and this is 0, so
  // the forms start at slot 0.
  const size_t own = static_cast<size_t>(maxParam_ + 1);
  std::vector<FormatArg> all(own + cases_.size());
  for (size_t i = 0; i < own && i < args.size(); ++i) all[i] = args[i];
  // Select gets the caller's full list, not the trimmed copy: in "<#0:word;words#>" alone `own` is
  // 0, yet the tag still needs argument 0 to choose its form.
  for (size_t i = 0; i < cases_.size(); ++i) all[own + i] = cases_[i].Select(args);
  return CompositeFormatter::Format(value, all);
}

}  // namespace Extensions::Localization
