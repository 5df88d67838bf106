#pragma once
// Conditions over a game's attributes: texts such as
//   [levelscount.sum, 7] >= 10 && [coins] < 500
// where a placeholder "[" path [ "," count ] "]" stands for an attribute's value. The
// path is dotted words (an attribute, children inside groups, optionally ending in
// min, max, avg, sum or count); the count is the number of newest day buckets to use
// (none, 0, or not fewer than there are: all). Names and operations ignore case.
//
// A condition is tokenised first and each placeholder becomes one typed operand (a
// number, a boolean, or a text as a quoted string), never scanned again, so no value
// from outside (a campaign name such as "0) || (1", a value holding "[coins]") can
// change what a rule means. Besides placeholders a condition holds the evaluator's
// language (see ConditionExpression): numbers, 'quoted' texts, true and false, the
// operators, and the words and, or, xor and not. A condition that does not parse, is
// longer than kMaxConditionLength or nests too deep logs
//   [Attributes] Condition [<the condition with its values in place>] can not be parse
// and reads false.
#include <string>

#include "analytics/attribution/IAttributeProvider.h"
#include "analytics/attribution/IParseProvider.h"

namespace Quorvex::UserAttribution::Parse {

class ParseProvider : public IParseProvider {
 public:
  static constexpr size_t kMaxConditionLength = 4096;

  // The provider is not owned and outlives this one.
  explicit ParseProvider(Attributes::IAttributeProvider& attributeProvider) : attributeProvider_(attributeProvider) {}

  Attributes::AttributeValue CalcAttribute(const std::string& placeholder) override;
  bool ExecuteCondition(const std::string& condition) override;

 private:
  Attributes::IAttributeProvider& attributeProvider_;
};

}  // namespace Quorvex::UserAttribution::Parse
