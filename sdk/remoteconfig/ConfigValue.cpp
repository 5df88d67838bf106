/*
 * Converts the text of a config value to a bool, whole number or double on each call, giving false
 * or 0 when the text does not fit.
 */
#include "sdk/remoteconfig/ConfigValue.h"

#include <charconv>

namespace Firebase::RemoteConfig {

bool ConfigValue::BooleanValue() const {
  std::string lower;
  for (char c : text_) lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return lower == "1" || lower == "true" || lower == "t" || lower == "yes" || lower == "y" || lower == "on";
}

long long ConfigValue::LongValue() const {
  long long value = 0;
  auto [end, ec] = std::from_chars(text_.data(), text_.data() + text_.size(), value);
  // Leftover characters count as failure: "12" gives 12, but "12 s" and a number beyond the range
  // of long long give 0.
  return (ec == std::errc() && end == text_.data() + text_.size()) ? value : 0;
}

double ConfigValue::DoubleValue() const {
  double value = 0;
  // from_chars ignores the C locale, so "0.5" reads the same everywhere.
  auto [end, ec] = std::from_chars(text_.data(), text_.data() + text_.size(), value);
  return (ec == std::errc() && end == text_.data() + text_.size()) ? value : 0;
}

}  // namespace Firebase::RemoteConfig
