#pragma once
// Reading typed values kept as text in the engine's preferences store, shared by the
// two value families. Damaged text gives the caller's default and an error that names
// the key but not the text, which may hold player data.
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Utils {

class PrefsText {
 public:
  // The text under the key; empty when the key is absent (a key of another kind
  // reads as "").
  static std::optional<std::string> Stored(const std::string& key);

  // The key's text through `parse` (text -> std::optional<T>); the default when the
  // key is absent or the text does not parse, the latter logged under `owner`.
  template <class T, class Parse>
  static T Read(const std::string& key, T defaultValue, Parse parse, std::string_view owner,
                std::string_view expected) {
    auto text = Stored(key);
    if (!text) return defaultValue;
    if (std::optional<T> value = parse(*text)) return *value;
    ReportDamaged(owner, key, expected);
    return defaultValue;
  }

  static void ReportDamaged(std::string_view owner, const std::string& key, std::string_view expected);
};

}  // namespace Corvane::Utils
