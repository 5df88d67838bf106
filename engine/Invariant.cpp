/*
 * Converts numbers to text and back on top of to_chars and from_chars, which ignore the locale.
 * Formatting asks for the shortest scientific digits, splits them from the exponent and lays them
 * out again in fixed or exponent form. Parsing trims blanks, checks the sign itself and accepts a
 * number only when the whole text is used up. The public functions just choose the type and, for
 * floating-point output, the precision.
 */
#include "engine/Invariant.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace kiln::Invariant {
namespace {

// The range from tab to carriage return also covers line feed, vertical tab and form feed.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // Only ASCII letters are folded, so the locale has no say.
           auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
           return lower(x) == lower(y);
         });
}

// Shortest round-trip digits laid out in the general format: fixed while the
// decimal point sits within max(digit count, precision) places, else d.dddE+XX.
template <class F>
std::string FormatShortest(F value, int precision) {
  // These are settled first because to_chars would write them as "nan" and "inf", with no exponent
  // to split off.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  char buf[64];
  auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  std::string_view text(buf, static_cast<size_t>(result.ptr - buf));  // [-]d[.ddd]e[+-]XX

  std::string out;
  if (text.front() == '-') {
    out.push_back('-');
    text.remove_prefix(1);
  }
  size_t e = text.find('e');
  std::string digits;
  for (char c : text.substr(0, e))
    if (c != '.') digits.push_back(c);
  int exponent = 0;
  // from_chars accepts a minus but no plus, so a plus before the exponent is stepped over.
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);
  // Zero returns here with any minus already written, which gives "-0".
  if (digits == "0") return out + "0";
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  int count = static_cast<int>(digits.size());
  // For 1234.5 the text is 1.2345e+03, so the exponent is 3 and the scale 4.
  int scale = exponent + 1;  // digits before the decimal point
  // The digit count can raise the limit: the float 16777216 needs 8 digits and has scale 8, so it
  // stays plain despite precision 7. At the small end 0.0001 has scale -3 and stays fixed, while
  // 0.00001 has -4 and becomes "1E-05".
  if (scale > std::max(count, precision) || scale < -3) {
    out.push_back(digits[0]);
    if (count > 1) {
      out.push_back('.');
      out.append(digits, 1);
    }
    out.push_back('E');
    out.push_back(exponent < 0 ? '-' : '+');
    int magnitude = std::abs(exponent);
    // The exponent has at least two digits.
    if (magnitude < 10) out.push_back('0');
    out += std::to_string(magnitude);
  } else if (scale <= 0) {
    out += "0.";
    // 0.0015 has digits "15" and scale -2, so two zeros follow the point.
    out.append(static_cast<size_t>(-scale), '0');
    out += digits;
  } else if (scale >= count) {
    out += digits;
    // 1200 has digits "12" and scale 4, so two zeros are added to reach the units place.
    out.append(static_cast<size_t>(scale - count), '0');
  } else {
    out.append(digits, 0, static_cast<size_t>(scale));
    out.push_back('.');
    out.append(digits, static_cast<size_t>(scale));
  }
  return out;
}

template <class I>
std::optional<I> ParseInteger(std::string_view text) {
  text = Trim(text);
  // One sign at most, and a digit right after it.
  std::string_view digits = text;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
  // Refuses "+-5", where a second sign follows the first, and makes sure the text is not empty
  // before its front is read below.
  if (digits.empty() || !IsDigit(digits.front())) return std::nullopt;
  // from_chars takes no plus. A minus is left in place so that the type's lowest value, which has
  // no positive counterpart, still parses.
  if (text.front() == '+') text.remove_prefix(1);
  I value{};
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12.5" stops at the point and is refused, as is a value that does not fit.
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

// Whether a decimal text whose value is out of range is too large (else too small).
bool IsOverflow(std::string_view digits) {
  // Estimates the power of ten from the place of the first nonzero digit plus the exponent.
  // "123e400" gives 3 + 400, too large; "0.001e-400" gives -2 - 400, too small. The estimate is
  // enough because the caller asks only about values already out of range.
  long long magnitude = 0;
  size_t i = 0;
  while (i < digits.size() && digits[i] == '0') ++i;
  size_t leadStart = i;
  while (i < digits.size() && IsDigit(digits[i])) ++i;
  magnitude = static_cast<long long>(i - leadStart);
  if (magnitude == 0 && i < digits.size() && digits[i] == '.') {
    ++i;
    while (i < digits.size() && digits[i] == '0') {
      --magnitude;
      ++i;
    }
  }
  size_t e = digits.find_first_of("eE");
  if (e != std::string_view::npos) {
    std::string_view exp = digits.substr(e + 1);
    bool negative = !exp.empty() && exp.front() == '-';
    if (!exp.empty() && (exp.front() == '-' || exp.front() == '+')) exp.remove_prefix(1);
    long long value = 0;
    auto [ptr, ec] = std::from_chars(exp.data(), exp.data() + exp.size(), value);
    (void)ptr;
    // An exponent too long even for this type decides by its sign alone.
    if (ec == std::errc::result_out_of_range) return !negative;
    magnitude += negative ? -value : value;
  }
  return magnitude > 0;
}

template <class F>
std::optional<F> ParseFloating(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  // The sign is applied by multiplying at the end, so "-0" keeps its minus.
  F sign = negative ? F(-1) : F(1);
  if (EqualsIgnoreCase(text, "Infinity")) return sign * std::numeric_limits<F>::infinity();
  if (EqualsIgnoreCase(text, "NaN")) return std::numeric_limits<F>::quiet_NaN();
  // from_chars also knows "inf" and "nan(...)", which the runtime does not.
  if (!IsDigit(text.front()) && text.front() != '.') return std::nullopt;
  F value{};
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // Checked before the range error, since from_chars still reports where the number ended;
  // trailing text is refused even after a huge value.
  if (ptr != text.data() + text.size()) return std::nullopt;
  if (ec == std::errc::result_out_of_range)
    return IsOverflow(text) ? sign * std::numeric_limits<F>::infinity() : sign * F(0);
  if (ec != std::errc()) return std::nullopt;
  return sign * value;
}

}  // namespace

std::string FormatDouble(double value) { return FormatShortest(value, 15); }
std::string FormatFloat(float value) { return FormatShortest(value, 7); }

std::string FormatInt(long long value) {
  // Enough for the longest value, 19 digits and a minus.
  char buf[24];
  auto result = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, result.ptr);
}

std::optional<int> ParseInt(std::string_view text) { return ParseInteger<int>(text); }
std::optional<long long> ParseLong(std::string_view text) { return ParseInteger<long long>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseFloating<double>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseFloating<float>(text); }

}  // namespace kiln::Invariant
