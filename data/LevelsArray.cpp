#include "data/LevelsArray.h"

#include <array>
#include <limits>

namespace Corvane::Models::Data {

namespace {

// A grammar check of JSON text that also finds the elements of the top-level
// "levels" array, in one pass. It recurses once per nesting level and stops at the
// JSON layer's depth limit, where the layer's own check refuses the text with its
// message and log line.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : s_(text) {}
  // The last Run stopped at the depth limit.
  bool TooDeep() const { return tooDeep_; }

  bool Run(std::vector<std::pair<uint32_t, uint32_t>>& elements, std::string& error) {
    SkipBlanks();
    if (!Peek('{')) return Fail("the levels file is not a JSON object", error);
    bool found = false;
    ++i_;
    SkipBlanks();
    if (Peek('}')) {
      ++i_;
    } else {
      while (true) {
        SkipBlanks();
        size_t keyStart = i_;
        if (!String()) return Fail(error_, error);
        std::string_view key = s_.substr(keyStart, i_ - keyStart);
        SkipBlanks();
        if (!Peek(':')) return Fail("a ':' is missing", error);
        ++i_;
        SkipBlanks();
        if (key == "\"levels\"") {
          if (!Peek('[')) return Fail("\"levels\" is not an array", error);
          elements.clear();
          if (!LevelsValue(elements)) return Fail(error_, error);
          found = true;
        } else if (!Value()) {
          return Fail(error_, error);
        }
        SkipBlanks();
        if (Peek(',')) {
          ++i_;
          continue;
        }
        if (Peek('}')) {
          ++i_;
          break;
        }
        return Fail("a ',' or '}' is missing", error);
      }
    }
    SkipBlanks();
    if (i_ != s_.size()) return Fail("text follows the JSON object", error);
    if (!found) return Fail("the levels file has no \"levels\" array", error);
    return true;
  }

 private:
  bool Fail(std::string message, std::string& error) {
    error = std::move(message) + " (at byte " + std::to_string(i_) + ")";
    return false;
  }
  bool Error(const char* message) {
    error_ = message;
    return false;
  }
  bool Peek(char c) const { return i_ < s_.size() && s_[i_] == c; }
  void SkipBlanks() {
    size_t i = i_;
    const size_t n = s_.size();
    while (i < n) {
      char c = s_[i];
      if (c != ' ' && c != '\n' && c != '\r' && c != '\t') break;
      ++i;
    }
    i_ = i;
  }

  bool LevelsValue(std::vector<std::pair<uint32_t, uint32_t>>& elements) {
    ++i_;  // '['
    ++depth_;
    SkipBlanks();
    if (Peek(']')) return ++i_, --depth_, true;
    while (true) {
      SkipBlanks();
      size_t start = i_;
      if (!Value()) return false;
      elements.emplace_back(static_cast<uint32_t>(start), static_cast<uint32_t>(i_ - start));
      SkipBlanks();
      if (Peek(',')) {
        ++i_;
        continue;
      }
      if (Peek(']')) return ++i_, --depth_, true;
      return Error("a ',' or ']' is missing in \"levels\"");
    }
  }

  bool Value() {
    if (i_ >= s_.size()) return Error("the text ends early");
    switch (s_[i_]) {
      case '{': return Container('}', true);
      case '[': return Container(']', false);
      case '"': return String();
      case 't': return Literal("true");
      case 'f': return Literal("false");
      case 'n': return Literal("null");
      default: return Number();
    }
  }

  bool Container(char close, bool isObject) {
    if (++depth_ > kiln::kMaxJsonDepth) {
      tooDeep_ = true;
      return Error("nested too deep");
    }
    ++i_;
    SkipBlanks();
    if (Peek(close)) return ++i_, --depth_, true;
    while (true) {
      SkipBlanks();
      if (isObject) {
        if (!Peek('"')) return Error("an object key is not a text");
        if (!String()) return false;
        SkipBlanks();
        if (!Peek(':')) return Error("a ':' is missing");
        ++i_;
        SkipBlanks();
      }
      if (!Value()) return false;
      SkipBlanks();
      if (Peek(',')) {
        ++i_;
        continue;
      }
      if (Peek(close)) return ++i_, --depth_, true;
      return Error(isObject ? "a ',' or '}' is missing" : "a ',' or ']' is missing");
    }
  }

  static bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

  // Bytes a text may hold as they are: not a quote, a backslash or a control character.
  static constexpr auto kPlain = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 256; ++c) plain[static_cast<size_t>(c)] = c != '"' && c != '\\';
    return plain;
  }();

  bool String() {
    if (!Peek('"')) return Error("a text is expected");
    ++i_;
    const size_t n = s_.size();
    while (i_ < n) {
      // A local index: the bytes read could alias a member, which the loop would reload.
      size_t i = i_;
      const char* text = s_.data();
      while (i < n && kPlain[static_cast<unsigned char>(text[i])]) ++i;
      i_ = i;
      if (i_ >= n) break;
      auto c = static_cast<unsigned char>(s_[i_]);
      if (c == '"') return ++i_, true;
      if (c < 0x20) return Error("a control character stands in a text");
      // A backslash.
      if (i_ + 1 >= n) break;
      char e = s_[i_ + 1];
      if (e == 'u') {
        if (i_ + 6 > n) break;
        for (size_t k = 2; k < 6; ++k)
          if (!IsHex(s_[i_ + k])) return Error("a \\u escape is malformed");
        i_ += 6;
        continue;
      }
      if (e != '"' && e != '\\' && e != '/' && e != 'b' && e != 'f' && e != 'n' && e != 'r' && e != 't')
        return Error("an escape is malformed");
      i_ += 2;
    }
    return Error("a text is not closed");
  }

  bool Literal(std::string_view word) {
    if (s_.substr(i_, word.size()) != word) return Error("an unknown word stands in the JSON");
    i_ += word.size();
    return true;
  }

  bool Digits() {
    size_t start = i_;
    while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') ++i_;
    return i_ > start;
  }

  bool Number() {
    if (Peek('-')) ++i_;
    if (Peek('0')) {
      ++i_;
    } else if (i_ < s_.size() && s_[i_] >= '1' && s_[i_] <= '9') {
      Digits();
    } else {
      return Error("a value is expected");
    }
    if (Peek('.')) {
      ++i_;
      if (!Digits()) return Error("a number is malformed");
    }
    if (Peek('e') || Peek('E')) {
      ++i_;
      if (Peek('+') || Peek('-')) ++i_;
      if (!Digits()) return Error("a number is malformed");
    }
    return true;
  }

  std::string_view s_;
  size_t i_ = 0;
  int depth_ = 1;  // the top-level object
  bool tooDeep_ = false;
  std::string error_;
};

}  // namespace

std::optional<LevelsArray> LevelsArray::Parse(std::string text, std::string* error) {
  std::string reason;
  if (text.size() > std::numeric_limits<uint32_t>::max()) {
    if (error) *error = "the levels file is too large";
    return std::nullopt;
  }
  LevelsArray array;
  Scanner scanner(text);
  if (!scanner.Run(array.elements_, reason)) {
    // The depth limit's refusal in the JSON layer's words.
    if (scanner.TooDeep()) kiln::CheckJsonDepth(text, &reason);
    if (error) *error = std::move(reason);
    return std::nullopt;
  }
  array.text_ = std::move(text);
  return array;
}

std::string_view LevelsArray::Text(long long index) const {
  if (index < 0 || static_cast<unsigned long long>(index) >= elements_.size()) return {};
  auto [offset, length] = elements_[static_cast<size_t>(index)];
  return std::string_view(text_).substr(offset, length);
}

kiln::Json LevelsArray::Object(long long index) const {
  std::string_view text = Text(index);
  if (text.empty()) return kiln::Json::object();
  return kiln::ParseJsonOrThrow(text);
}

}  // namespace Corvane::Models::Data
