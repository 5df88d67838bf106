#pragma once
// A language's rules for choosing a case or plural form: regular expressions
// (ICU, Unicode-aware) kept in one text separated by ";". Shared by all entries of a
// table and compiled once, on the first choice of a form (a table loaded at start-up
// leaves its rules to the first text that needs them). Main thread only: the
// matchers are reused.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Extensions::Localization {

class CaseSelectionRules {
 public:
  explicit CaseSelectionRules(std::string_view selectionPattern);
  ~CaseSelectionRules();
  CaseSelectionRules(const CaseSelectionRules&) = delete;
  CaseSelectionRules& operator=(const CaseSelectionRules&) = delete;

  // The rules as given, and split at ";".
  const std::string& Source() const { return source_; }
  const std::vector<std::string>& Patterns() const { return patterns_; }
  // A ";"-separated list (rules, or the forms of a case tag) as its items.
  static std::vector<std::string> Split(std::string_view list);

  // Compiles the rules unless done already. Throws std::invalid_argument naming a
  // rule that does not compile (and again at each later call).
  void Compile() const;
  // The index of the last rule found in the text (a later match wins over an
  // earlier one); -1 when none is. Compiles the rules first (see Compile).
  int LastMatch(std::string_view text) const;

 private:
  struct Compiled;
  std::string source_;
  std::vector<std::string> patterns_;
  mutable std::unique_ptr<Compiled> compiled_;
};

}  // namespace Extensions::Localization
