/*
 * Converts typed values to and from what the preferences store holds. Booleans use the store's int
 * directly, while the other types go through text: setters share SetText, which writes and
 * flushes, and getters hand a parser to PrefsText::Read, which supplies the default and the error
 * log.
 */
#include "foundation/PlayerPrefsExtensions.h"

#include <stdexcept>

#include "engine/Invariant.h"
#include "engine/PlayerPrefs.h"

namespace Corvane::Utils {

using kiln::PlayerPrefs;

bool PlayerPrefsExtensions::GetBool(const std::string& key, bool defaultValue) {
  return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PlayerPrefsExtensions::SetBool(const std::string& key, bool value) {
  PlayerPrefs::SetInt(key, value ? 1 : 0);
  PlayerPrefs::Save();
}

double PlayerPrefsExtensions::GetDouble(const std::string& key, double defaultValue) {
  return PrefsText::Read(key, defaultValue, kiln::Invariant::ParseDouble, Tag, "number");
}

void PlayerPrefsExtensions::SetDouble(const std::string& key, double value) {
  SetText(key, kiln::Invariant::FormatDouble(value));
}

kiln::DateTime PlayerPrefsExtensions::GetDateTime(const std::string& key, kiln::DateTime defaultValue) {
  // The parser must report failure as an empty optional, so an exception from FromBinary is turned
  // into one here; otherwise it would escape through Read to the caller.
  auto parse = [](const std::string& text) -> std::optional<kiln::DateTime> {
    auto packed = kiln::Invariant::ParseLong(text);
    if (!packed) return std::nullopt;
    try {
      return kiln::DateTime::FromBinary(*packed);
    } catch (const std::exception&) {
      return std::nullopt;  // a number that is no date
    }
  };
  return PrefsText::Read(key, defaultValue, parse, Tag, "date");
}

void PlayerPrefsExtensions::SetDateTime(const std::string& key, kiln::DateTime value) {
  SetText(key, kiln::Invariant::FormatInt(value.ToBinary()));
}

void PlayerPrefsExtensions::SetText(const std::string& key, const std::string& text) {
  PlayerPrefs::SetString(key, text);
  PlayerPrefs::Save();
}

bool PlayerPrefsExtensions::FitsWhenNumber(std::string_view text, long long min, unsigned long long max) {
  // EnumParse takes at most the range of a long long, so a number reaching here fits one.
  auto number = kiln::Invariant::ParseLong(text);
  // Text that is not a number, such as a member name, has no range to check and passes.
  if (!number) return true;
  // Negative numbers skip the upper check because the cast would turn them into huge unsigned
  // values. For a range of -128 to 127, -5 passes, 300 fails the upper bound and -200 the lower
  // one.
  return *number >= min && (*number < 0 || static_cast<unsigned long long>(*number) <= max);
}

}  // namespace Corvane::Utils
