/*
 * Expands a text with numbered items such as "{0,8:N2}" from a list of typed arguments.
 * AppendFormat parses the braces and AppendValue branches on the argument's type; a formatted
 * integer or a real number goes on to FormatInteger or FormatReal. For most formats these build a
 * Decimal, which WriteFixed writes for a standard letter. For a custom format, CustomFormat picks
 * a section, Analyse measures it, Scaled rounds the number to it and Emit writes it, so the layout
 * and the rounded number must belong to the section being written.
 */
#include "foundation/localization/CompositeFormatter.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>
#include <type_traits>

#include "engine/Invariant.h"
#include "engine/Text.h"

namespace Extensions::Localization {

namespace {

constexpr int kDefaultPrecision = 2;          // F and N without digits
constexpr int kDoubleCustomDigits = 15;       // significant digits a custom format sees
constexpr int kFloatCustomDigits = 7;
constexpr int kMaxIndex = 1000000;
constexpr int kMaxWidth = 1000000;
constexpr int kMaxPrecision = 1000;  // keeps "D999999999" from asking for a gigabyte

[[noreturn]] void Invalid() { throw FormatError("Input string was not in a correct format."); }
[[noreturn]] void InvalidSpecifier() { throw FormatError("Format specifier was invalid."); }

// A number as decimal digits: value = 0.d1d2d3... x 10^scale. No leading or
// trailing zeros in digits; zero has no digits.
struct Decimal {
  // Kept apart from the digits and left set when rounding reaches zero; the writers decide whether
  // a sign is shown.
  bool negative = false;
  std::string digits;
  // May lie outside the digits on either side: 1200 is "12" with scale 4, and 0.005 is "5" with
  // scale -2.
  int scale = 0;

  bool IsZero() const { return digits.empty(); }

  void Normalize() {
    size_t lead = digits.find_first_not_of('0');
    if (lead == std::string::npos) {
      digits.clear();
      scale = 0;
      return;
    }
    digits.erase(0, lead);
    // A dropped leading zero moves the point, a trailing one does not: "0012" with scale 4 becomes
    // "12" with scale 2, still 12.
    scale -= static_cast<int>(lead);
    digits.erase(digits.find_last_not_of('0') + 1);
  }

  // Keeps `fraction` digits after the point, half away from zero.
  void Round(int fraction) {
    // The count of leading digits that survive. 12.345 is "12345" with scale 2, so two fraction
    // digits keep four, and the dropped 5 makes it 12.35.
    long long keep = static_cast<long long>(scale) + fraction;
    // The value is below a tenth of the last kept place, so it cannot round up. At exactly 0 the
    // first digit still decides: 0.05 to one place becomes 0.1.
    if (keep < 0) {
      digits.clear();
      scale = 0;
      return;
    }
    if (keep >= static_cast<long long>(digits.size())) return;
    bool up = digits[static_cast<size_t>(keep)] >= '5';
    digits.resize(static_cast<size_t>(keep));
    if (up) {
      // Trailing nines turn into zeros under the carry, and zeros at the end are not stored, so
      // they are cut off. If nothing is left, the number gains a place: 9.99 to one place becomes
      // "1" with scale 2, which is 10.
      size_t i = digits.size();
      while (i > 0 && digits[i - 1] == '9') --i;
      if (i == 0) {
        digits.assign(1, '1');
        ++scale;
      } else {
        digits.resize(i);
        ++digits[i - 1];
      }
    }
    Normalize();
  }
};

Decimal FromUnsigned(unsigned long long magnitude, bool negative) {
  Decimal d;
  d.negative = negative;
  char buf[32];
  auto end = std::to_chars(buf, buf + sizeof buf, magnitude).ptr;
  d.digits.assign(buf, end);
  d.scale = static_cast<int>(d.digits.size());
  d.Normalize();
  return d;
}

Decimal FromSigned(long long value) {
  // Negated as unsigned because the lowest long long has no positive counterpart, and negating it
  // as signed would overflow.
  unsigned long long magnitude =
      value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  return FromUnsigned(magnitude, value < 0);
}

// The double at a number of significant digits, correctly rounded. (to_chars
// writes as the C locale does, whatever the process locale is.)
Decimal FromSignificant(double value, int significant) {
  // The value must be finite, since the text is searched for an exponent; FormatReal handles NaN
  // and the infinities before calling.
  Decimal d;
  d.negative = std::signbit(value);
  if (value == 0) return d;
  char buf[64];
  // The precision counts digits after the point, and one more stands before it, hence the minus
  // one.
  auto end = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, significant - 1).ptr;
  std::string_view text(buf, static_cast<size_t>(end - buf));
  size_t e = text.find('e');
  for (char c : text.substr(0, e))
    if (c != '.') d.digits.push_back(c);
  int exponent = 0;
  // from_chars accepts a '-' but not a '+', so the plus is stepped over and the minus is left for
  // it to read.
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
  // Scientific text has one digit before the point, Decimal none: 1234.5 is 1.2345e+03 and gets
  // scale 4.
  d.scale = exponent + 1;
  d.Normalize();
  return d;
}

// The double at a number of digits after the point, from its exact value with
// ties to the even digit.
Decimal FromFixed(double value, int fraction) {
  Decimal d;
  d.negative = std::signbit(value);
  std::string text(static_cast<size_t>(fraction) + 330, '\0');  // 309 integer digits at most
  auto end = std::to_chars(text.data(), text.data() + text.size(), std::fabs(value), std::chars_format::fixed, fraction).ptr;
  text.resize(static_cast<size_t>(end - text.data()));
  size_t point = text.find('.');
  // Counts the "0" before the point as well; Normalize corrects that. "0.05" starts as "005" with
  // scale 1 and ends as "5" with scale -1.
  d.scale = static_cast<int>(point == std::string::npos ? text.size() : point);
  for (char c : text)
    if (c != '.') d.digits.push_back(c);
  d.Normalize();
  return d;
}

// Writes digits without rounding, so the caller must have rounded already. Places past the stored
// digits are zeros: "12" with scale 4 and grouping gives "1,200".
void AppendInteger(std::string& out, const Decimal& d, bool grouped) {
  if (d.scale <= 0) {
    out.push_back('0');
    return;
  }
  auto count = static_cast<size_t>(d.scale);
  for (size_t i = 0; i < count; ++i) {
    out.push_back(i < d.digits.size() ? d.digits[i] : '0');
    size_t left = count - 1 - i;
    if (grouped && left > 0 && left % 3 == 0) out.push_back(',');
  }
}

void AppendFraction(std::string& out, const Decimal& d, int fraction) {
  if (fraction <= 0) return;
  out.push_back('.');
  for (int i = 0; i < fraction; ++i) {
    // A negative index is a zero between the point and the first stored digit: 0.05 has scale -1,
    // so place 0 writes '0' and place 1 writes '5'.
    long long index = static_cast<long long>(d.scale) + i;
    out.push_back(index >= 0 && index < static_cast<long long>(d.digits.size()) ? d.digits[static_cast<size_t>(index)]
                                                                                 : '0');
  }
}

// ---- custom formats --------------------------------------------------------

// Splits at ';' outside quotes and escapes.
std::vector<std::string_view> Sections(std::string_view format) {
  std::vector<std::string_view> out;
  size_t start = 0;
  char quote = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\\') {
      // The escaped character is skipped, so "\;" does not split. Inside quotes a backslash has no
      // such meaning; only the matching quote ends them.
      ++i;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == ';') {
      out.push_back(format.substr(start, i - start));
      start = i + 1;
    }
  }
  // The rest is added even when empty, so there is at least one section, which CustomFormat relies
  // on. The views point into the caller's format text.
  out.push_back(format.substr(start));
  return out;
}

constexpr std::string_view kPerMille = "\xE2\x80\xB0";  // U+2030

// What one section asks of the number.
struct Layout {
  int digitCount = 0;
  // The positions count digit places, not characters: "#,##0.00" has digitCount 6, decimalPos 4,
  // firstDigit 3 and lastDigit 6.
  int decimalPos = -1;   // integer digit places
  int firstDigit = -1;   // first '0' place: from it on, integer places always show
  int lastDigit = -1;    // last '0' place: up to it, fraction places always show
  bool grouped = false;
  int scaleAdjust = 0;   // powers of ten from '%', "‰" and scaling commas
};

Layout Analyse(std::string_view section) {
  Layout l;
  // The place count at the latest run of commas, and below it the length of that run. A run right
  // before the point scales by thousands, one between digit places asks for grouping, and which it
  // is can be known only after the loop.
  int thousandPos = -1;
  int thousandCount = 0;
  char quote = 0;
  for (size_t i = 0; i < section.size(); ++i) {
    char c = section[i];
    if (quote) {
      if (c == quote) quote = 0;
      continue;
    }
    switch (c) {
      case '#':
        ++l.digitCount;
        break;
      case '0':
        if (l.firstDigit < 0) l.firstDigit = l.digitCount;
        ++l.digitCount;
        l.lastDigit = l.digitCount;
        break;
      case '.':
        if (l.decimalPos < 0) l.decimalPos = l.digitCount;
        break;
      case ',':
        // A comma before the first digit place or after the point has no effect.
        if (l.digitCount > 0 && l.decimalPos < 0) {
          if (thousandPos >= 0) {
            if (thousandPos == l.digitCount) {
              ++thousandCount;
              break;
            }
            // A new run at a later place proves that the earlier one stood between digits.
            // "#,##0," therefore both groups and scales: 1234567 is written as 1,235.
            l.grouped = true;
          }
          thousandPos = l.digitCount;
          thousandCount = 1;
        }
        break;
      case '%':
        l.scaleAdjust += 2;
        break;
      case '\'':
      case '"':
        quote = c;
        break;
      case '\\':
        ++i;
        break;
      case 'E':
      case 'e':
        if (i + 1 < section.size() &&
            (section[i + 1] == '0' ||
             ((section[i + 1] == '+' || section[i + 1] == '-') && i + 2 < section.size() && section[i + 2] == '0')))
          InvalidSpecifier();  // exponent notation is not written here
        break;
      default:
        if (section.substr(i, kPerMille.size()) == kPerMille) {
          l.scaleAdjust += 3;
          i += kPerMille.size() - 1;
        }
        break;
    }
  }
  // Without a '0' no integer place is forced, so "#.##" writes 0.5 as ".5".
  if (l.firstDigit < 0) l.firstDigit = l.digitCount;
  // Must be settled before the comma check below: a format without a point ends its integer part
  // at its last place, so "0,," divides by a million and 12345678 shows as 12.
  if (l.decimalPos < 0) l.decimalPos = l.digitCount;
  if (thousandPos >= 0) {
    if (thousandPos == l.decimalPos)
      l.scaleAdjust -= thousandCount * 3;
    else
      l.grouped = true;
  }
  return l;
}

Decimal Scaled(Decimal d, const Layout& l) {
  // Zero has no digits and must keep scale 0: with "0%" a scale of 2 would make Emit write "00%".
  // For 0.256 the shift gives 25.6, which rounds to 26.
  if (!d.IsZero()) d.scale += l.scaleAdjust;
  d.Round(l.digitCount - l.decimalPos);
  return d;
}

void Emit(std::string& out, std::string_view section, const Layout& l, const Decimal& d) {
  // Integer digits to show, left-padded with zeros up to the always-shown places.
  std::string integer;
  for (int i = 0; i < d.scale; ++i)
    integer.push_back(static_cast<size_t>(i) < d.digits.size() ? d.digits[static_cast<size_t>(i)] : '0');
  // Counts the places from the first '0' to the point: "000" asks for three and pads 7 to "007". A
  // negative result pads nothing.
  int minInteger = l.decimalPos - l.firstDigit;
  if (static_cast<int>(integer.size()) < minInteger)
    integer.insert(0, static_cast<size_t>(minInteger) - integer.size(), '0');
  const int total = static_cast<int>(integer.size());
  // The digits after the point; a negative scale puts its zeros in front, so 0.05 gives "05".
  // Scaled has already cut them to the places available, as any surplus would be dropped here.
  std::string fraction = d.scale >= 0 ? (static_cast<size_t>(d.scale) < d.digits.size()
                                             ? d.digits.substr(static_cast<size_t>(d.scale))
                                             : std::string())
                                      : std::string(static_cast<size_t>(-d.scale), '0') + d.digits;
  const int minFraction = l.lastDigit > l.decimalPos ? l.lastDigit - l.decimalPos : 0;

  int next = 0;  // next integer digit to write
  // Writes the next integer digit and a comma when a multiple of three digits remains. Callers
  // must make sure a digit is left, as `next` is not checked.
  auto writeDigit = [&] {
    out.push_back(integer[static_cast<size_t>(next)]);
    int left = total - 1 - next;
    if (l.grouped && left > 0 && left % 3 == 0) out.push_back(',');
    ++next;
  };
  int place = 0;   // digit places met so far
  bool extraDone = false;
  bool pointDone = false;
  char quote = 0;
  for (size_t i = 0; i < section.size(); ++i) {
    char c = section[i];
    if (quote) {
      if (c == quote)
        quote = 0;
      else
        out.push_back(c);
      continue;
    }
    bool digitPlace = c == '#' || c == '0';
    // A point triggers this too, because ".00" has no integer place: 12.5 still comes out as
    // "12.50". With "0-00" the surplus digit of 1234 goes first, giving "12-34".
    if (!extraDone && (digitPlace || c == '.')) {
      // Digits the integer places cannot hold all go at the first place.
      extraDone = true;
      while (total - next > l.decimalPos) writeDigit();
    }
    if (digitPlace) {
      if (place < l.decimalPos) {
        // Integer place k (from the left) holds digit k - (places - digits).
        if (place - (l.decimalPos - total) >= 0) writeDigit();
      } else {
        size_t k = static_cast<size_t>(place - l.decimalPos);
        // Zeros fill up to the last '0', even at a '#' before it: 1.5 is "1.5" under "0.0#" but
        // "1.50" under "0.#0".
        if (k < fraction.size())
          out.push_back(fraction[k]);
        else if (static_cast<int>(k) < minFraction)
          out.push_back('0');
      }
      ++place;
      continue;
    }
    switch (c) {
      case '.':
        // Only the first point counts, and only when a fraction digit follows it.
        if (!pointDone && (minFraction > 0 || !fraction.empty())) out.push_back('.');
        pointDone = true;
        break;
      case ',':
        break;  // grouping and scaling were read by Analyse
      case '\'':
      case '"':
        quote = c;
        break;
      case '\\':
        if (i + 1 < section.size()) out.push_back(section[++i]);
        break;
      // The percent and per-mille signs land here as well: Analyse used them for scaling, and they
      // are still written as text.
      default:
        out.push_back(c);
        break;
    }
  }
}

std::string CustomFormat(std::string_view format, const Decimal& value) {
  auto sections = Sections(format);
  // One section: every value. Two: positive and zero; negative. Three: positive;
  // negative; zero. A missing or empty section stands for the first one.
  auto pick = [&](size_t i) { return i < sections.size() && !sections[i].empty() ? i : 0; };
  // Zero is tested before the sign, so a negative zero takes the zero section, or the first when
  // there is none.
  size_t index = pick(value.IsZero() ? 2 : value.negative ? 1 : 0);
  Layout layout = Analyse(sections[index]);
  Decimal rounded = Scaled(value, layout);
  // -0.4 under "0;(0);none" starts in the negative section, rounds to zero and moves to "none".
  // With only two sections it moves to the first and gives "0".
  if (!value.IsZero() && rounded.IsZero() && pick(2) != index) {
    // Zero once rounded: the zero's section writes that zero.
    index = pick(2);
    // Only the layout is measured again; `rounded` is already zero with scale 0 and fits any
    // section.
    layout = Analyse(sections[index]);
  }
  std::string out;
  // Only the first section writes a sign; the others spell their own.
  if (index == 0 && rounded.negative && !rounded.IsZero()) out.push_back('-');
  Emit(out, sections[index], layout, rounded);
  return out;
}

// ---- standard formats ------------------------------------------------------

struct Standard {
  char kind = 0;  // upper case
  int precision = -1;
};

// "N0", "D3", "F": one letter and up to nine digits; everything else is custom.
std::optional<Standard> ParseStandard(std::string_view format) {
  // No format means the general one; a precision of -1 stands for "no digits given", which differs
  // from a written 0.
  if (format.empty()) return Standard{'G', -1};
  char c = format[0];
  bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  // Nine digits at most keep the precision sum below the int limit. A lone letter with no meaning
  // here, such as "x", still counts as standard and is refused by the caller, not printed as text.
  if (!letter || format.size() > 10) return std::nullopt;
  int precision = -1;
  if (format.size() > 1) {
    precision = 0;
    for (char d : format.substr(1)) {
      if (d < '0' || d > '9') return std::nullopt;
      precision = precision * 10 + (d - '0');
    }
    if (precision > kMaxPrecision) throw FormatError("Precision specifier is too large.");
  }
  // Clearing this bit makes an ASCII letter upper case, so "n2" and "N2" are the same.
  return Standard{static_cast<char>(c & ~0x20), precision};
}

std::string WriteFixed(const Decimal& d, int fraction, bool grouped, bool sign) {
  std::string out;
  if (sign) out.push_back('-');
  AppendInteger(out, d, grouped);
  AppendFraction(out, d, fraction);
  return out;
}

template <class Int>
std::string FormatInteger(Int value, std::string_view format) {
  Decimal d;
  if constexpr (std::is_signed_v<Int>)
    d = FromSigned(value);
  else
    d = FromUnsigned(value, false);
  auto standard = ParseStandard(format);
  if (!standard) return CustomFormat(format, d);
  switch (standard->kind) {
    case 'G':
      if (standard->precision > 0) InvalidSpecifier();
      return WriteFixed(d, 0, false, d.negative);
    case 'D': {
      // The sign is left out until the zeros are in, so that "D4" turns -7 into "-0007"; the
      // precision counts digits only.
      std::string digits = WriteFixed(d, 0, false, false);
      if (static_cast<int>(digits.size()) < standard->precision)
        digits.insert(0, static_cast<size_t>(standard->precision) - digits.size(), '0');
      if (d.negative) digits.insert(digits.begin(), '-');
      return digits;
    }
    case 'F':
    case 'N': {
      // An integer needs no rounding, the fraction is all zeros: 1234 under "N2" is "1,234.00".
      int fraction = standard->precision < 0 ? kDefaultPrecision : standard->precision;
      return WriteFixed(d, fraction, standard->kind == 'N', d.negative);
    }
    default:
      InvalidSpecifier();
  }
}

template <class Real>
std::string FormatReal(Real value, std::string_view format) {
  auto standard = ParseStandard(format);
  bool special = std::isnan(value) || std::isinf(value);
  auto plain = [&] {
    if constexpr (std::is_same_v<Real, float>)
      return kiln::Invariant::FormatFloat(value);
    else
      return kiln::Invariant::FormatDouble(value);
  };
  if (!standard) {
    // NaN and the infinities have no digits to lay out, so a custom format is ignored for them.
    if (special) return plain();
    // A float widened to double carries noise past its seventh digit: 0.1f would show as
    // 0.100000001490116 with fifteen digits, but as 0.1 with seven.
    int digits = std::is_same_v<Real, float> ? kFloatCustomDigits : kDoubleCustomDigits;
    return CustomFormat(format, FromSignificant(static_cast<double>(value), digits));
  }
  switch (standard->kind) {
    case 'G':
      if (standard->precision > 0) InvalidSpecifier();
      return plain();
    case 'F':
    case 'N': {
      if (special) return plain();
      int fraction = standard->precision < 0 ? kDefaultPrecision : standard->precision;
      // Works from the exact double, unlike the custom path: 2.675 lies just below its decimal
      // form, so "F2" gives 2.67 while "0.00" rounds the fifteen-digit text to 2.68. The sign
      // stays after rounding, so -0.001 gives "-0.00".
      Decimal d = FromFixed(static_cast<double>(value), fraction);
      return WriteFixed(d, fraction, standard->kind == 'N', d.negative);
    }
    // 'D' ends here too: it is for integers, and a real argument throws even when its value is
    // whole.
    default:
      InvalidSpecifier();
  }
}

void AppendValue(std::string& out, const FormatArg& arg, std::string_view format) {
  std::visit(
      [&](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
        } else if constexpr (std::is_same_v<V, bool>) {
          // This branch must come before the integral one, because bool counts as an integral type
          // and would be written as a number. Formats are ignored for bool and text.
          out += v ? "True" : "False";
        } else if constexpr (std::is_same_v<V, std::string>) {
          out += v;
        } else if constexpr (std::is_integral_v<V>) {
          if (format.empty()) {
            char buf[32];
            out.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
          } else {
            out += FormatInteger(v, format);
          }
        } else {
          out += FormatReal(v, format);
        }
      },
      arg.Get());
}

}  // namespace

std::string CompositeFormatter::ToText(const FormatArg& arg) {
  std::string out;
  AppendValue(out, arg, {});
  return out;
}

std::string CompositeFormatter::FormatValue(const FormatArg& arg, std::string_view format) {
  std::string out;
  AppendValue(out, arg, format);
  return out;
}

std::string CompositeFormatter::Format(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16);
  AppendFormat(out, format, args);
  return out;
}

// Appends as it parses, so when a later item throws, `out` already holds the text and items before
// it.
void CompositeFormatter::AppendFormat(std::string& out, std::string_view format, std::span<const FormatArg> args) {
  const size_t n = format.size();
  size_t pos = 0;
  std::string itemFormat;
  while (pos < n) {
    size_t stop = format.find_first_of("{}", pos);
    if (stop == std::string_view::npos) {
      out.append(format.substr(pos));
      return;
    }
    out.append(format.substr(pos, stop - pos));
    char brace = format[stop];
    pos = stop + 1;
    if (pos < n && format[pos] == brace) {  // "{{" or "}}"
      out.push_back(brace);
      ++pos;
      continue;
    }
    if (brace == '}') Invalid();

    // A format item: index, then optional ",alignment" and ":format".
    if (pos >= n || format[pos] < '0' || format[pos] > '9') Invalid();
    int index = 0;
    while (pos < n && format[pos] >= '0' && format[pos] <= '9') {
      index = index * 10 + (format[pos++] - '0');
      // Checked after each digit, so a long run of digits is refused before the int can overflow;
      // the width below is limited the same way.
      if (index >= kMaxIndex) Invalid();
    }
    while (pos < n && format[pos] == ' ') ++pos;
    int width = 0;
    bool leftAlign = false;
    if (pos < n && format[pos] == ',') {
      ++pos;
      while (pos < n && format[pos] == ' ') ++pos;
      if (pos < n && format[pos] == '-') leftAlign = true, ++pos;
      if (pos >= n || format[pos] < '0' || format[pos] > '9') Invalid();
      while (pos < n && format[pos] >= '0' && format[pos] <= '9') {
        width = width * 10 + (format[pos++] - '0');
        if (width >= kMaxWidth) Invalid();
      }
    }
    while (pos < n && format[pos] == ' ') ++pos;
    // The buffer is shared by the items of one text; without this an item would inherit the format
    // of the one before.
    itemFormat.clear();
    if (pos < n && format[pos] == ':') {
      ++pos;
      for (;;) {
        if (pos >= n) Invalid();
        char c = format[pos++];
        // A doubled brace stands for one brace of the format: "{0:{{0}}}" passes on "{0}", which
        // writes 5 as "{5}".
        if (c == '{' || c == '}') {
          if (pos < n && format[pos] == c) {
            itemFormat.push_back(c);
            ++pos;
            continue;
          }
          if (c == '{') Invalid();
          // Steps back so that the check after the loop finds the closing brace, with or without a
          // format part.
          --pos;
          break;
        }
        itemFormat.push_back(c);
      }
    }
    if (pos >= n || format[pos] != '}') Invalid();
    ++pos;
    if (static_cast<size_t>(index) >= args.size())
      throw FormatError(
          "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");

    if (width == 0) {
      AppendValue(out, args[static_cast<size_t>(index)], itemFormat);
      continue;
    }
    std::string item;
    AppendValue(item, args[static_cast<size_t>(index)], itemFormat);
    size_t length = kiln::Text::Utf16Length(item);
    // An item longer than the width is written whole, not cut. With 42, "{0,5}" puts three spaces
    // before it and "{0,-5}" puts them after.
    size_t pad = static_cast<size_t>(width) > length ? static_cast<size_t>(width) - length : 0;
    if (!leftAlign) out.append(pad, ' ');
    out += item;
    if (leftAlign) out.append(pad, ' ');
  }
}

}  // namespace Extensions::Localization
