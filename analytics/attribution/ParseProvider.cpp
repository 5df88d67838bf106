/*
 * Evaluates conditions that mix literals, operators and bracketed placeholders. ExecuteCondition
 * scans the text for placeholders outside quotes, resolves each through CalcAttribute and records
 * its place and value as a span. Tokenise then walks the original text together with those spans,
 * and ConditionExpression evaluates the tokens. The text with the values filled in is built only
 * for the log, so quotes or operators inside a value are not read back as syntax.
 */
#include "analytics/attribution/ParseProvider.h"

#include <climits>
#include <map>
#include <optional>
#include <vector>

#include "analytics/attribution/ConditionExpression.h"
#include "analytics/attribution/ParseHelper.h"
#include "engine/Invariant.h"
#include "engine/Log.h"

namespace Quorvex::UserAttribution::Parse {

using Attributes::AttributeOperation;
using Attributes::AttributeValue;
using Attributes::IAttributeObject;

namespace {

// \w of the placeholder pattern: letters, digits and "_" (bytes of non-ASCII UTF-8
// letters count as word characters too).
bool IsWord(char c) {
  // Plain char may be signed, which would make bytes from 0x80 up negative and fail the last test.
  auto u = static_cast<unsigned char>(c);
  return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u >= 0x80;
}
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the placeholder that begins with the "[" at `at`, or 0 when none does.
size_t PlaceholderLength(const std::string& text, size_t at) {
  size_t n = text.size(), i = at + 1;
  auto skipSpaces = [&] {
    while (i < n && IsSpace(text[i])) ++i;
  };
  skipSpaces();
  if (i >= n || !IsWord(text[i])) return 0;
  // Each word may be followed by one dot, so "[a.]" is accepted while "[a..b]" stops at the second
  // dot and gives 0.
  while (i < n && IsWord(text[i])) {
    while (i < n && IsWord(text[i])) ++i;
    if (i < n && text[i] == '.') ++i;
  }
  skipSpaces();
  if (i < n && text[i] == ',') {
    ++i;
    skipSpaces();
    if (i >= n || !IsDigit(text[i])) return 0;
    while (i < n && IsDigit(text[i])) ++i;
    skipSpaces();
  }
  // The length includes both brackets: for "[a, 7]" at 0 the "]" is at index 5, which gives 6.
  return i < n && text[i] == ']' ? i + 1 - at : 0;
}

// A value as it reads in the substituted condition of a log line.
std::string ValueText(const AttributeValue& value) {
  if (const int* i = std::get_if<int>(&value)) return kiln::Invariant::FormatInt(*i);
  if (const double* d = std::get_if<double>(&value)) return kiln::Invariant::FormatDouble(*d);
  if (const bool* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
  if (const std::string* s = std::get_if<std::string>(&value)) return "'" + *s + "'";
  return "";
}

ConditionToken Operand(const AttributeValue& value) {
  if (const int* i = std::get_if<int>(&value)) return ConditionToken::Num(*i);
  if (const double* d = std::get_if<double>(&value)) return ConditionToken::Num(*d);
  if (const bool* b = std::get_if<bool>(&value)) return ConditionToken::Bool(*b);
  if (const std::string* s = std::get_if<std::string>(&value)) return ConditionToken::Text(*s);
  // An empty value still needs a kind. As a text it can be compared for equality with other texts,
  // while arithmetic and order comparisons do not evaluate.
  return ConditionToken::Text("");
}

// A placeholder's byte range in the condition, with its value. Spans are stored in rising order
// and do not overlap, which lets Tokenise follow them with a single index.
struct Span {
  size_t at = 0;
  size_t length = 0;
  AttributeValue value;
};

// The tokens of the condition with the placeholders bound; nullopt when a character
// sequence is not part of the language.
std::optional<std::vector<ConditionToken>> Tokenise(const std::string& text, const std::vector<Span>& spans) {
  std::vector<ConditionToken> tokens;
  size_t next = 0, i = 0, n = text.size();
  while (i < n) {
    // Spans come first because "[" is not a token itself: a bracket that formed no placeholder
    // reaches the operator branch and makes the whole condition nullopt.
    if (next < spans.size() && spans[next].at == i) {
      tokens.push_back(Operand(spans[next].value));
      i += spans[next].length;
      ++next;
      continue;
    }
    char c = text[i];
    if (IsSpace(c)) {
      ++i;
    } else if (c == '\'' || c == '"') {
      // There is no escape character; a text runs to the next quote of the same kind, so 'a"b' is
      // one text.
      size_t close = text.find(c, i + 1);
      if (close == std::string::npos) return std::nullopt;
      tokens.push_back(ConditionToken::Text(text.substr(i + 1, close - i - 1)));
      i = close + 1;
    } else if (IsDigit(c) || (c == '.' && i + 1 < n && IsDigit(text[i + 1]))) {
      size_t start = i;
      while (i < n && (IsDigit(text[i]) || text[i] == '.')) ++i;
      if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        // Remembers the letter, so that an exponent without digits can be given back: "2e" reads
        // as the number 2, and the "e" is then refused as an unknown word.
        size_t mark = i++;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        if (i < n && IsDigit(text[i]))
          while (i < n && IsDigit(text[i])) ++i;
        else
          i = mark;
      }
      auto number = kiln::Invariant::ParseDouble(text.substr(start, i - start));
      if (!number) return std::nullopt;
      tokens.push_back(ConditionToken::Num(*number));
    } else if (IsWord(c)) {
      size_t start = i;
      while (i < n && IsWord(text[i])) ++i;
      std::string word = kiln::Text::ToLower(text.substr(start, i - start));
      if (word == "and") tokens.push_back(ConditionToken::Op("&&"));
      else if (word == "or") tokens.push_back(ConditionToken::Op("||"));
      else if (word == "xor") tokens.push_back(ConditionToken::Op("^"));
      else if (word == "not") tokens.push_back(ConditionToken::Op("!"));
      else if (word == "true") tokens.push_back(ConditionToken::Bool(true));
      else if (word == "false") tokens.push_back(ConditionToken::Bool(false));
      else return std::nullopt;  // no names or functions besides these
    } else {
      // Pairs are tried before single characters, or "<=" would be cut after "<". At the last
      // character compare sees just one character, so no pair matches. A lone "&", "|" or "=" is
      // refused.
      static const char* const kPairs[] = {"&&", "||", "==", "!=", "<=", ">="};
      std::string op;
      for (const char* pair : kPairs)
        if (text.compare(i, 2, pair) == 0) op = pair;
      if (op.empty()) {
        if (std::string("!^<>+-*/(),").find(c) == std::string::npos) return std::nullopt;
        op = std::string(1, c);
      }
      tokens.push_back(ConditionToken::Op(op));
      i += op.size();
    }
  }
  return tokens;
}

void ReportUnparsed(const std::string& substituted) {
  kiln::Log::Error("[Attributes] Condition [" + substituted + "] can not be parse");
}

}  // namespace

// Also accepts text without brackets, reading from the start or to the end where a delimiter is
// absent. "[levelscount.sum, 7]" gives the words "levelscount" and "sum", hence the path
// "levelscount", the operation Sum and a count of 7.
AttributeValue ParseProvider::CalcAttribute(const std::string& placeholder) {
  std::string lower = kiln::Text::ToLower(placeholder);
  size_t open = lower.find('[');
  size_t start = open == std::string::npos ? 0 : open + 1;
  size_t stop = lower.find_first_of(",]", start);
  if (stop == std::string::npos) stop = lower.size();

  std::vector<std::string> words;
  for (size_t i = start; i < stop;) {
    if (!IsWord(lower[i])) {
      ++i;
      continue;
    }
    size_t wordStart = i;
    while (i < stop && IsWord(lower[i])) ++i;
    words.push_back(lower.substr(wordStart, i - wordStart));
  }
  AttributeOperation operation = AttributeOperation::Get;
  // Two words are required, so "[sum]" still looks up an attribute of that name. A last word that
  // is no operation stays in the path.
  if (words.size() >= 2 && ParseHelper::IsOperation(words.back(), operation)) words.pop_back();
  std::string path;
  for (const std::string& w : words) path += (path.empty() ? "" : ".") + w;

  // Without a comma the count stays 0, which Clamp takes as no limit.
  int count = 0;
  if (stop < lower.size() && lower[stop] == ',') {
    long long wide = 0;
    for (size_t i = stop + 1; i < lower.size() && lower[i] != ']'; ++i) {
      if (!IsDigit(lower[i])) continue;
      // Capping at every step keeps the product far inside long long however many digits follow,
      // and makes the cast below fit an int.
      wide = std::min<long long>(wide * 10 + (lower[i] - '0'), INT_MAX);
    }
    count = static_cast<int>(wide);
  }

  IAttributeObject* attribute = path.empty() ? nullptr : attributeProvider_.Get<IAttributeObject>(path);
  if (!attribute) return 0;
  // The statistic is taken from a copy, so limiting the buckets leaves the registered attribute
  // unchanged.
  std::unique_ptr<IAttributeObject> clamped = attribute->Clamp(count);
  return attributeProvider_.Operate(*clamped, operation);
}

bool ParseProvider::ExecuteCondition(const std::string& condition) {
  if (condition.size() > kMaxConditionLength) {
    ReportUnparsed(condition);
    return false;
  }
  std::vector<Span> spans;
  std::string substituted;
  try {
    // The same placeholder text twice takes the first evaluation's value.
    std::map<std::string, AttributeValue> evaluated;
    // Holds the open quote character, or 0 outside a text. Brackets within quotes stay literal, by
    // the same quote rule as in Tokenise; if the two differed, a span could begin inside a text
    // and never be reached.
    char quote = 0;
    for (size_t i = 0; i < condition.size(); ++i) {
      char c = condition[i];
      if (quote) {
        if (c == quote) quote = 0;
        continue;
      }
      if (c == '\'' || c == '"') {
        quote = c;
        continue;
      }
      if (c != '[') continue;
      size_t length = PlaceholderLength(condition, i);
      if (!length) continue;
      std::string text = condition.substr(i, length);
      // The key is the exact spelling, so "[a]" and "[ a ]" are evaluated separately.
      auto it = evaluated.find(text);
      if (it == evaluated.end()) it = evaluated.emplace(text, CalcAttribute(text)).first;
      spans.push_back({i, length, it->second});
      // One less than the length, because the loop's own ++i takes the last step.
      i += length - 1;
    }
  } catch (const std::exception& e) {
    // A typed lookup can throw when a name belongs to another kind of attribute. The substituted
    // text does not exist yet at this point, so the raw condition is logged.
    kiln::Log::Error(std::string("[Attributes] ") + e.what());
    ReportUnparsed(condition);
    return false;
  }
  size_t from = 0;
  for (const Span& s : spans) {
    substituted += condition.substr(from, s.at - from) + ValueText(s.value);
    from = s.at + s.length;
  }
  // Adds the text after the last placeholder, or the whole condition when there was none.
  substituted += condition.substr(from);

  auto tokens = Tokenise(condition, spans);
  std::optional<bool> result = tokens ? ConditionExpression::Evaluate(*tokens) : std::nullopt;
  // Tests whether there is a result, not its value: a condition that evaluates to false returns
  // without a log entry.
  if (!result) {
    ReportUnparsed(substituted);
    return false;
  }
  return *result;
}

}  // namespace Quorvex::UserAttribution::Parse
