#pragma once
// Numbers as culture-invariant text, the form every stored and sent number takes
// ("0.1", never "0,1"), independent of the C locale.
#include <optional>
#include <string>
#include <string_view>

namespace kiln::Invariant {

// The shortest text that reads back as the same double, laid out as the managed
// runtime's general format does: plain digits up to 15 integer digits (or as many
// as the number needs), an exponent past that or below 0.0001 ("1E+16", "1.5E-05"),
// and "NaN", "Infinity", "-Infinity", "-0".
std::string FormatDouble(double value);
// The same for single precision, plain up to 7 integer digits ("1E+07").
std::string FormatFloat(float value);
std::string FormatInt(long long value);

// Leading and trailing blanks and a leading sign are accepted; anything else makes
// the result empty. Integers take no exponent or fraction and must fit the type.
std::optional<int> ParseInt(std::string_view text);
std::optional<long long> ParseLong(std::string_view text);
// Also a fraction, an exponent, "NaN" and "Infinity" (any case). A magnitude past
// the type's range reads as infinity, one below it as zero, as the runtime does.
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace kiln::Invariant
