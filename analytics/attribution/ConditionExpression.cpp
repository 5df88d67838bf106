/*
 * Evaluates a token list in one left-to-right pass by recursive descent, without building a tree.
 * Each precedence level calls the next tighter one for its operands and folds the results from the
 * left while its own operators follow. All levels share one position, which moves forward only
 * when a token is consumed. A rejection at any depth is thrown as a Failure and becomes nullopt in
 * Evaluate.
 */
#include "analytics/attribution/ConditionExpression.h"

#include <cmath>
#include <string>
#include <variant>

namespace Quorvex::UserAttribution::Parse {

namespace {

using Value = std::variant<double, bool, std::string>;

// Private to this file, so the catch in Evaluate stops only the parser's own rejections; other
// exceptions pass through.
struct Failure {};

class Parser {
 public:
  explicit Parser(const std::vector<ConditionToken>& tokens) : tokens_(tokens) {}

  Value Whole() {
    Value v = Or();
    // Leftover tokens, as in "1 2", mean the input was not one single expression.
    if (pos_ != tokens_.size()) throw Failure{};
    return v;
  }

 private:
  bool Accept(const char* op) {
    if (pos_ < tokens_.size() && tokens_[pos_].kind == ConditionToken::Kind::Operator && tokens_[pos_].text == op) {
      ++pos_;
      return true;
    }
    return false;
  }
  static bool AsBool(const Value& v) {
    if (const bool* b = std::get_if<bool>(&v)) return *b;
    throw Failure{};
  }
  static double AsNumber(const Value& v) {
    if (const double* d = std::get_if<double>(&v)) return *d;
    throw Failure{};
  }

  Value Or() {
    Value left = And();
    while (Accept("||")) {
      // Parsed before the operands are combined: placed inside the || below, it would be skipped
      // when left is true and its tokens would stay unread.
      Value right = And();
      left = AsBool(left) || AsBool(right);
    }
    return left;
  }
  Value And() {
    Value left = Xor();
    while (Accept("&&")) {
      Value right = Xor();
      left = AsBool(left) && AsBool(right);
    }
    return left;
  }
  Value Xor() {
    Value left = Equality();
    while (Accept("^")) {
      Value right = Equality();
      // Two booleans select exclusive or; a mixed pair fails in AsNumber. Powers fold from the
      // left, so 2 ^ 3 ^ 2 is 8 ^ 2 = 64.
      if (std::holds_alternative<bool>(left) && std::holds_alternative<bool>(right))
        left = AsBool(left) != AsBool(right);
      else
        left = std::pow(AsNumber(left), AsNumber(right));
    }
    return left;
  }
  Value Equality() {
    Value left = Relational();
    for (;;) {
      bool equal = Accept("==");
      if (!equal && !Accept("!=")) return left;
      Value right = Relational();
      if (left.index() != right.index()) throw Failure{};
      // The outer comparison flips the answer for "!=": 3 != 4 gives false == false, which is
      // true.
      left = (left == right) == equal;
    }
  }
  Value Relational() {
    Value left = Additive();
    for (;;) {
      const char* ops[] = {"<=", ">=", "<", ">"};
      const char* found = nullptr;
      for (const char* op : ops)
        if (Accept(op)) {
          found = op;
          break;
        }
      if (!found) return left;
      double a = AsNumber(left), b = AsNumber(Additive());
      std::string op = found;
      // The result is a boolean, so a chain such as 1 < 2 < 3 fails when the second "<" asks for a
      // number.
      left = op == "<=" ? a <= b : op == ">=" ? a >= b : op == "<" ? a < b : a > b;
    }
  }
  Value Additive() {
    Value left = Multiplicative();
    for (;;) {
      if (Accept("+")) left = AsNumber(left) + AsNumber(Multiplicative());
      else if (Accept("-")) left = AsNumber(left) - AsNumber(Multiplicative());
      else return left;
    }
  }
  Value Multiplicative() {
    Value left = Unary();
    for (;;) {
      if (Accept("*")) left = AsNumber(left) * AsNumber(Unary());
      else if (Accept("/")) left = AsNumber(left) / AsNumber(Unary());
      else return left;
    }
  }
  // Binds tighter than every binary operator: -2 ^ 2 is (-2) ^ 2 = 4.
  Value Unary() {
    if (Accept("!")) {
      Deeper guard(*this);
      return !AsBool(Unary());
    }
    if (Accept("-")) {
      Deeper guard(*this);
      return -AsNumber(Unary());
    }
    return Primary();
  }
  Value Primary() {
    if (Accept("(")) {
      Deeper guard(*this);
      Value inner = Or();
      if (!Accept(")")) throw Failure{};
      return inner;
    }
    if (pos_ >= tokens_.size()) throw Failure{};
    const ConditionToken& t = tokens_[pos_++];
    switch (t.kind) {
      case ConditionToken::Kind::Number: return t.number;
      case ConditionToken::Kind::Boolean: return t.boolean;
      case ConditionToken::Kind::Text: return t.text;
      case ConditionToken::Kind::Operator: break;
    }
    throw Failure{};
  }

  // Counts one nesting level for the guard's lifetime, so it must be created before the recursive
  // call. The 65th open level throws.
  struct Deeper {
    explicit Deeper(Parser& p) : parser(p) {
      if (++parser.depth_ > ConditionExpression::kMaxDepth) throw Failure{};
    }
    ~Deeper() { --parser.depth_; }
    Parser& parser;
  };

  const std::vector<ConditionToken>& tokens_;
  size_t pos_ = 0;
  int depth_ = 0;
};

}  // namespace

std::optional<bool> ConditionExpression::Evaluate(const std::vector<ConditionToken>& tokens) {
  try {
    Value v = Parser(tokens).Whole();
    // A number or text result is not converted to a truth value; it ends as nullopt.
    if (const bool* b = std::get_if<bool>(&v)) return *b;
  } catch (const Failure&) {
  }
  return std::nullopt;
}

}  // namespace Quorvex::UserAttribution::Parse
