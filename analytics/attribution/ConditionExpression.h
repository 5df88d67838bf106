#pragma once
// The logic-expression evaluator of conditions, over tokens (see ConditionToken).
//
// Precedence, loosest first: "||", "&&", "^" (exclusive or of two booleans, power of
// two numbers), "==" "!=", "<" "<=" ">" ">=", "+" "-", "*" "/", the unary "!" and "-",
// then operands and parentheses. Logical operators take booleans, comparisons of order
// and arithmetic take numbers, equality takes two operands of one kind (texts compare
// ordinally). The whole expression must be a boolean. Anything else (a stray token, a
// kind mismatch, "," outside a function: there are none) does not evaluate.
#include <optional>
#include <vector>

#include "analytics/attribution/ConditionToken.h"

namespace Quorvex::UserAttribution::Parse {

class ConditionExpression {
 public:
  // Deeper nesting of parentheses and unary operators than this does not evaluate,
  // so no outside text can exhaust the stack.
  static constexpr int kMaxDepth = 64;

  // The value of the expression, or nullopt when it does not parse or evaluate.
  static std::optional<bool> Evaluate(const std::vector<ConditionToken>& tokens);
};

}  // namespace Quorvex::UserAttribution::Parse
