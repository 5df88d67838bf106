#pragma once
// A language's rules for choosing a case or plural form: regular expressions
// (ICU, Unicode-aware) kept in one text separated by ";". Compiled once per table
// and shared by all of its entries. Main thread only: the matchers are reused.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Extensions::Localization {

class CaseSelectionRules {
 public:
  // Throws std::invalid_argument naming a rule that does not compile.
  explicit CaseSelectionRules(std::string_view selectionPattern);
  ~CaseSelectionRules();
  CaseSelectionRules(const CaseSelectionRules&) = delete;
  CaseSelectionRules& operator=(const CaseSelectionRules&) = delete;

  // The rules as given, and split at ";".
  const std::string& Source() const { return source_; }
  const std::vector<std::string>& Patterns() const { return patterns_; }
  // A ";"-separated list (rules, or the forms of a case tag) as its items.
  static std::vector<std::string> Split(std::string_view list);

  // The index of the last rule found in the text (a later match wins over an
  // earlier one); -1 when none is.
  int LastMatch(std::string_view text) const;

 private:
  struct Compiled;
  std::string source_;
  std::vector<std::string> patterns_;
  std::unique_ptr<Compiled> compiled_;
};

}  // namespace Extensions::Localization
