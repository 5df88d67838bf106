#pragma once
// Typed values over the engine's preferences store for most of the game. Every
// setter writes and then flushes the store. Stored forms:
//   bool       the store's int: 1 for true, 0 for false (only 1 reads as true)
//   double     text, culture-invariant shortest round-trip ("0.1")
//   date-time  text, the decimal form of the date's packed 64-bit value (kind kept)
//   enum       text, the member name (a value with no member: its number)
// A getter returns its default when the key is absent, and also when the stored
// text is damaged, with an error log; no getter throws.
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/DateTime.h"
#include "engine/EnumNames.h"
#include "foundation/PrefsText.h"

namespace Corvane::Utils {

class PlayerPrefsExtensions {
 public:
  static bool GetBool(const std::string& key, bool defaultValue = false);
  static void SetBool(const std::string& key, bool value);

  static double GetDouble(const std::string& key, double defaultValue = 0.0);
  static void SetDouble(const std::string& key, double value);

  static kiln::DateTime GetDateTime(const std::string& key, kiln::DateTime defaultValue);
  static void SetDateTime(const std::string& key, kiln::DateTime value);

  template <kiln::NamedEnum T>
  static T GetEnum(const std::string& key, T defaultValue) {
    using U = std::underlying_type_t<T>;
    auto parse = [](const std::string& text) {
      auto value = kiln::EnumParse<T>(text);
      // A number must fit the enum's type, not wrap onto some member.
      if (!FitsWhenNumber(text, std::numeric_limits<U>::min(), std::numeric_limits<U>::max())) value.reset();
      return value;
    };
    return PrefsText::Read(key, defaultValue, parse, Tag, "member of " + kiln::FullTypeName<T>());
  }
  template <kiln::NamedEnum T>
  static void SetEnum(const std::string& key, T value) {
    SetText(key, kiln::EnumName(value));
  }

 private:
  static constexpr std::string_view Tag = "PlayerPrefsExtensions";
  static void SetText(const std::string& key, const std::string& text);
  // False when the text is a number outside min..max.
  static bool FitsWhenNumber(std::string_view text, long long min, unsigned long long max);
};

}  // namespace Corvane::Utils
