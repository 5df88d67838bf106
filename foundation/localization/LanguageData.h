#pragma once
// One language's prepared table: key -> string data, in the order of its source.
// Built once (Init, SetKey) when the tables are loaded, read while the game runs.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/localization/BaseStringData.h"

namespace Extensions::Localization {

class LanguageData {
 public:
  using Entry = std::shared_ptr<const BaseStringData>;
  using Source = std::vector<std::pair<std::string, std::string>>;

  // Replaces the table by the source's keys and texts, in order. A text becomes
  // case data when the language has selection rules (its text under rulesKey) and
  // the text has a case tag; otherwise it is a simple text. A later duplicate key
  // replaces the earlier entry in place. Throws std::invalid_argument when the
  // rules do not compile.
  void Init(std::string_view rulesKey, const Source& source);
  // The same for one key, with the rules the table itself holds under rulesKey
  // (none when it has no such entry); an existing entry is replaced in place.
  void SetKey(std::string_view rulesKey, const std::string& key, const std::string& text);

  // The key's data, or a simple entry holding GetRaw(key).
  Entry Get(std::string_view key) const;
  // The key's data, or null.
  const BaseStringData* Find(std::string_view key) const;
  // The key's stored value, or "[" + key + "]".
  std::string GetRaw(std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }

  // Keys and data in source order.
  const std::vector<std::pair<std::string, Entry>>& Values() const { return values_; }
  std::vector<std::string> Keys() const;

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  void Put(const std::string& key, Entry entry);

  std::vector<std::pair<std::string, Entry>> values_;
  std::unordered_map<std::string, size_t, Hash, std::equal_to<>> index_;
};

}  // namespace Extensions::Localization
