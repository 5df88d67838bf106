#pragma once
// One token of a condition: an operand already typed (a number, a boolean or a text,
// a placeholder's value included) or an operator. Placeholder values enter the
// evaluation only as operands, so a value can never change what a rule means.
#include <string>

namespace Quorvex::UserAttribution::Parse {

struct ConditionToken {
  enum class Kind { Number, Boolean, Text, Operator };
  Kind kind = Kind::Operator;
  double number = 0;
  bool boolean = false;
  // The text of a Text operand, or the operator: "&&", "||", "^", "!", "==", "!=", "<",
  // "<=", ">", ">=", "+", "-", "*", "/", "(", ")", ",". Word operators are given in
  // their symbol form ("and" as "&&", "or" as "||", "xor" as "^", "not" as "!").
  std::string text;

  static ConditionToken Num(double v) { return {Kind::Number, v, false, {}}; }
  static ConditionToken Bool(bool v) { return {Kind::Boolean, 0, v, {}}; }
  static ConditionToken Text(std::string v) { return {Kind::Text, 0, false, std::move(v)}; }
  static ConditionToken Op(std::string v) { return {Kind::Operator, 0, false, std::move(v)}; }
};

}  // namespace Quorvex::UserAttribution::Parse
