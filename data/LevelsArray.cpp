#include "data/LevelsArray.h"

#include <array>
#include <bit>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Corvane::Models::Data {

namespace {

// A grammar check of JSON text that also finds the elements of the top-level
// "levels" array, in one pass. It recurses once per nesting level and stops at the
// JSON layer's depth limit, where the layer's own check refuses the text with its
// message and log line.
//
// The text must be followed by a '\0' (a std::string's own): a byte looked at is
// compared without a bounds check where the '\0' stops the comparison anyway (it is
// no blank, digit or mark of the grammar); the end itself is checked where a '\0'
// inside the text would be read differently from the text's end.
class Scanner {
 public:
  explicit Scanner(const std::string& text) : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()) {}
  // The last Run stopped at the depth limit.
  bool TooDeep() const { return tooDeep_; }

  bool Run(std::vector<std::pair<uint32_t, uint32_t>>& elements, std::string& error) {
    SkipBlanks();
    if (!Peek('{')) return Fail("the levels file is not a JSON object", error);
    bool found = false;
    ++p_;
    SkipBlanks();
    if (Peek('}')) {
      ++p_;
    } else {
      while (true) {
        SkipBlanks();
        const char* keyStart = p_;
        if (!String()) return Fail(error_, error);
        std::string_view key(keyStart, static_cast<size_t>(p_ - keyStart));
        SkipBlanks();
        if (!Peek(':')) return Fail("a ':' is missing", error);
        ++p_;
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
          ++p_;
          continue;
        }
        if (Peek('}')) {
          ++p_;
          break;
        }
        return Fail("a ',' or '}' is missing", error);
      }
    }
    SkipBlanks();
    if (p_ != end_) return Fail("text follows the JSON object", error);
    if (!found) return Fail("the levels file has no \"levels\" array", error);
    return true;
  }

 private:
  size_t At() const { return static_cast<size_t>(p_ - begin_); }
  bool Fail(std::string message, std::string& error) {
    error = std::move(message) + " (at byte " + std::to_string(At()) + ")";
    return false;
  }
  bool Error(const char* message) {
    error_ = message;
    return false;
  }
  bool Peek(char c) const { return *p_ == c; }
  // ' ', '\n', '\r' and '\t' by one test of a bit.
  static bool IsBlank(char c) {
    constexpr uint64_t kBlanks = (1ull << ' ') | (1ull << '\n') | (1ull << '\r') | (1ull << '\t');
    const auto u = static_cast<unsigned char>(c);
    return u <= ' ' && ((kBlanks >> u) & 1) != 0;
  }
  [[gnu::always_inline]] void SkipBlanks() {
    const char* p = p_;
    while (IsBlank(*p)) ++p;
    p_ = p;
  }

  bool LevelsValue(std::vector<std::pair<uint32_t, uint32_t>>& elements) {
    ++p_;  // '['
    ++depth_;
    SkipBlanks();
    if (Peek(']')) return ++p_, --depth_, true;
    while (true) {
      SkipBlanks();
      const size_t start = At();
      if (!Value()) return false;
      elements.emplace_back(static_cast<uint32_t>(start), static_cast<uint32_t>(At() - start));
      SkipBlanks();
      if (Peek(',')) {
        ++p_;
        continue;
      }
      if (Peek(']')) return ++p_, --depth_, true;
      return Error("a ',' or ']' is missing in \"levels\"");
    }
  }

  bool Value() {
    if (p_ >= end_) return Error("the text ends early");
    // Tests in turn rather than a jump table: the branches learn a pack's pattern of
    // objects and arrays better than one indirect jump does.
    const char c = *p_;
    if (c == '{') return Container('}', true);
    if (c == '[') return Container(']', false);
    if (c == '"') return String();
    if (c == 't') return Literal("true");
    if (c == 'f') return Literal("false");
    if (c == 'n') return Literal("null");
    return Number();
  }

  bool Container(char close, bool isObject) {
    if (++depth_ > kiln::kMaxJsonDepth) {
      tooDeep_ = true;
      return Error("nested too deep");
    }
    ++p_;
    SkipBlanks();
    if (Peek(close)) return ++p_, --depth_, true;
    while (true) {
      SkipBlanks();
      if (isObject) {
        if (!Peek('"')) return Error("an object key is not a text");
        if (!String()) return false;
        SkipBlanks();
        if (!Peek(':')) return Error("a ':' is missing");
        ++p_;
        SkipBlanks();
      }
      // The values of a level are mostly texts, small numbers and words: those
      // read here, without a call.
      const char c = *p_;
      bool ok;
      if (c == '"') {
        ok = String();
      } else if (c >= '0' && c <= '9' && p_ < end_) {
        ok = Number();
      } else if (c == 'f') {
        ok = Literal("false");
      } else if (c == 't') {
        ok = Literal("true");
      } else {
        ok = Value();
      }
      if (!ok) return false;
      SkipBlanks();
      if (Peek(',')) {
        ++p_;
        continue;
      }
      if (Peek(close)) return ++p_, --depth_, true;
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

  // The high bit of each byte of x that ends a text's plain run ('"', '\\' or a
  // control character): exact for the lowest such byte, the only one read.
  static uint64_t Stops(uint64_t x) {
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kHighs = 0x8080808080808080ull;
    auto zero = [](uint64_t v) { return (v - kOnes) & ~v; };
    return (zero(x ^ (kOnes * '"')) | zero(x ^ (kOnes * '\\')) | (x - kOnes * 0x20)) & ~x & kHighs;
  }

  [[gnu::always_inline]] bool String() {
    if (!Peek('"')) return Error("a text is expected");
    const char* p = p_ + 1;
    const char* const end = end_;
    while (true) {
      // The plain run: sixteen bytes at a time while sixteen remain where SSE2 is
      // there, else eight at a time while eight remain, then byte by byte up to the
      // '\0' after the text (no plain byte). (The eight-byte step beside the sixteen
      // costs each text more work than the last few bytes of the file it would read.)
      bool stopped = false;
#if defined(__SSE2__)
      // Sixteen bytes at a time while sixteen remain: a quote, a backslash or a byte
      // that the unsigned maximum with 0x1F leaves at 0x1F (a control character).
      // When the first stop is the closing quote (nearly always), the text ends
      // there, taken from the quotes' mask alone: the next value's reading waits only
      // for that, not for the stop's byte read back.
      {
        const __m128i quote = _mm_set1_epi8('"');
        const __m128i backslash = _mm_set1_epi8('\\');
        const __m128i control = _mm_set1_epi8(0x1F);
        while (end - p >= 16) {
          const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
          const auto quotes = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, quote)));
          const auto others = static_cast<unsigned>(_mm_movemask_epi8(
              _mm_or_si128(_mm_cmpeq_epi8(x, backslash), _mm_cmpeq_epi8(_mm_max_epu8(x, control), control))));
          const unsigned stops = quotes | others;
          if (stops != 0) {
            // The first stop and the bytes before it.
            if ((others & (stops ^ (stops - 1))) == 0) {
              p_ = p + std::countr_zero(quotes) + 1;
              return true;
            }
            p += std::countr_zero(stops);
            stopped = true;
            break;
          }
          p += 16;
        }
      }
#else
      if constexpr (std::endian::native == std::endian::little) {
        while (!stopped && end - p >= 8) {
          uint64_t x;
          std::memcpy(&x, p, 8);
          const uint64_t stops = Stops(x);
          if (stops != 0) {
            p += std::countr_zero(stops) / 8;
            stopped = true;
            break;
          }
          p += 8;
        }
      }
#endif
      if (!stopped)
        while (kPlain[static_cast<unsigned char>(*p)]) ++p;
      p_ = p;
      if (p >= end) break;
      auto c = static_cast<unsigned char>(*p);
      if (c == '"') return ++p_, true;
      if (c < 0x20) return Error("a control character stands in a text");
      // A backslash.
      if (end - p < 2) break;
      char e = p[1];
      if (e == 'u') {
        if (end - p < 6) break;
        for (size_t k = 2; k < 6; ++k)
          if (!IsHex(p[k])) return Error("a \\u escape is malformed");
        p += 6;
        continue;
      }
      if (e != '"' && e != '\\' && e != '/' && e != 'b' && e != 'f' && e != 'n' && e != 'r' && e != 't')
        return Error("an escape is malformed");
      p += 2;
    }
    return Error("a text is not closed");
  }

  bool Literal(std::string_view word) {
    if (static_cast<size_t>(end_ - p_) < word.size() || std::memcmp(p_, word.data(), word.size()) != 0)
      return Error("an unknown word stands in the JSON");
    p_ += word.size();
    return true;
  }

  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  bool Digits() {
    const char* start = p_;
    while (IsDigit(*p_)) ++p_;
    return p_ > start;
  }

  bool Number() {
    if (Peek('-')) ++p_;
    if (Peek('0')) {
      ++p_;
    } else if (*p_ >= '1' && *p_ <= '9') {
      Digits();
    } else {
      return Error("a value is expected");
    }
    if (Peek('.')) {
      ++p_;
      if (!Digits()) return Error("a number is malformed");
    }
    if (Peek('e') || Peek('E')) {
      ++p_;
      if (Peek('+') || Peek('-')) ++p_;
      if (!Digits()) return Error("a number is malformed");
    }
    return true;
  }

  const char* begin_;
  const char* p_;
  const char* end_;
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
