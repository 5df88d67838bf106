#pragma once
// A text with case tags: "<#i:form;form;...#>" picks one form by the text of
// argument i, using the language's selection rules (one form per rule, in the
// rules' order). Built once from the stored text; each tag becomes a format item
// numbered after the text's own highest one, so
//   "Found {0} <#0:word;words#>"  is kept as  "Found {0} {1}"  with one case.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/localization/BaseStringData.h"
#include "foundation/localization/CaseSelectionRules.h"

namespace Extensions::Localization {

class CaseStringData final : public BaseStringData {
 public:
  // A format item, and a case tag: "<#", one digit naming an argument, ":", the
  // forms separated by ";", "#>". (ICU wants the braces escaped.) The item's
  // format part stops at the first "}", so "{0:N0} of {1}" is two items.
  static constexpr const char* kParamPattern = R"(\{(\d+)(:[^}]*)?\})";
  static constexpr const char* kCasePattern = R"((<#(\d):([\w \-';]+)#>))";

  class Case {
   public:
    Case(int argIndex, std::shared_ptr<const CaseSelectionRules> rules, std::vector<std::string> cases);

    int argIndex;
    std::vector<std::string> cases;
    const std::vector<std::string>& selectionPatternArray() const { return rules_->Patterns(); }

    // The form of the last rule that the argument's text matches. Throws
    // std::runtime_error "Can't identify case." when no rule matches, and
    // std::out_of_range when the argument or the form is missing.
    const std::string& Select(std::span<const FormatArg> args) const;

   private:
    std::shared_ptr<const CaseSelectionRules> rules_;
  };

  CaseStringData(std::string_view text, std::string_view selectionPattern);
  // With rules compiled once for the whole table.
  CaseStringData(std::string_view text, std::shared_ptr<const CaseSelectionRules> rules);

  // Whether a text has a case tag at all.
  static bool HasCaseTag(std::string_view text);

  // The stored text formatted with the arguments, the chosen forms in the tags'
  // places. Missing arguments below the text's highest format item are filled
  // with nothing, so a caller that passes too few never shifts a form onto an
  // argument's place.
  std::string GetView(std::span<const FormatArg> args) const override;

  const std::string& selectionPattern() const { return selectionPattern_; }
  const std::vector<Case>& cases() const { return cases_; }
  // The highest format item of the text as stored (-1 for none).
  int maxParamIndex() const { return maxParam_; }

 private:
  std::string selectionPattern_;
  std::vector<Case> cases_;
  int maxParam_ = -1;
};

}  // namespace Extensions::Localization
