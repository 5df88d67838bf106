/*
 * Reads the settings and the language tables from JSON resources. Load records the path and rules
 * key of a table without reading it; LanguageSource::Table calls LoadTable on the first request
 * and keeps the result. A bad field or item is passed over and the rest stays usable, while an
 * unreadable root or rules that do not compile give null.
 */
#include "foundation/localization/LanguageSettings.h"

#include <exception>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace Extensions::Localization {

namespace {
constexpr const char* kTag = "[LanguageSettings] ";

std::optional<kiln::Json> ReadJson(std::string_view path, const char* what) {
  auto text = kiln::Resources::LoadText(path);
  if (!text) {
    kiln::Log::Error(std::string(kTag) + "Missing " + what + " " + std::string(path));
    return std::nullopt;
  }
  kiln::Json json = kiln::ParseJson(*text);
  // Valid JSON with another root, such as an array, is refused too, since the callers look up
  // members by name.
  if (json.is_discarded() || !json.is_object()) {
    kiln::Log::Error(std::string(kTag) + "Damaged " + what + " " + std::string(path));
    return std::nullopt;
  }
  return json;
}

std::optional<SystemLanguage> ReadLanguage(const kiln::Json& json, const char* field) {
  auto found = json.find(field);
  // An absent or non-text field gives no value and no log; the caller then keeps its default or
  // drops the item.
  if (found == json.end() || !found->is_string()) return std::nullopt;
  return kiln::EnumParse<SystemLanguage>(found->get<std::string>());
}

template <class T>
void ReadField(const kiln::Json& json, const char* field, T& into) {
  auto found = json.find(field);
  if (found == json.end()) return;
  try {
    // A wrong type throws before the assignment, so the field keeps its value: a text under "use"
    // is logged and use stays false.
    into = found->get<T>();
  } catch (const std::exception&) {
    kiln::Log::Error(std::string(kTag) + "Field " + field + " has the wrong type");
  }
}
}  // namespace

std::vector<std::string> LanguageSettings::GetKeys() const {
  if (languageItems.empty()) return {};
  auto table = languageItems.front().Table();
  return table ? table->Keys() : std::vector<std::string>{};
}

std::shared_ptr<const LanguageData> LanguageSource::Table() const {
  if (!language && !tableTried && !tablePath.empty()) {
    // Set before loading, so a failed load is not tried again and later calls return null.
    tableTried = true;
    language = LanguageSettings::LoadTable(tablePath, rulesKey);
  }
  return language;
}

std::shared_ptr<LanguageData> LanguageSettings::LoadTable(std::string_view path, std::string_view rulesKey) {
  auto json = ReadJson(path, "language table");
  if (!json) return nullptr;
  LanguageData::Source source;
  source.reserve(json->size());
  for (const auto& [key, text] : json->items()) {
    if (!text.is_string()) {
      kiln::Log::Error(std::string(kTag) + "Not a text: " + key + " in " + std::string(path));
      continue;
    }
    source.emplace_back(key, text.get<std::string>());
  }
  auto table = std::make_shared<LanguageData>();
  try {
    // A failure to prepare drops the whole table, unlike a non-text value above, which loses just
    // its own key.
    table->Init(rulesKey, source);
  } catch (const std::exception& e) {
    kiln::Log::Error(std::string(kTag) + "Language table " + std::string(path) + " is not usable: " + e.what());
    return nullptr;
  }
  return table;
}

std::shared_ptr<LanguageSettings> LanguageSettings::Load(std::string_view path) {
  auto json = ReadJson(path, "language settings");
  if (!json) return nullptr;
  auto settings = std::make_shared<LanguageSettings>();
  // Read before the items, because each source gets a copy of it as its rules key.
  ReadField(*json, "casesSelectionPattern", settings->casesSelectionPattern);
  ReadField(*json, "logIfValueIsNull", settings->logIfValueIsNull);
  ReadField(*json, "defaultUseNewLang", settings->defaultUseNewLang);
  if (auto lang = ReadLanguage(*json, "defaultLang")) settings->defaultLang = *lang;
  if (auto lang = ReadLanguage(*json, "editorDefaultLang")) settings->editorDefaultLang = *lang;

  auto items = json->find("languageItems");
  // Without a list the settings are still returned, with no languages in them.
  if (items == json->end() || !items->is_array()) return settings;
  for (const auto& item : *items) {
    if (!item.is_object()) continue;
    auto lang = ReadLanguage(item, "lang");
    auto table = item.find("language");
    if (!lang || table == item.end() || !table->is_string()) {
      kiln::Log::Error(std::string(kTag) + "Language item without a language or a table: " + item.dump());
      continue;
    }
    LanguageSource source;
    source.lang = *lang;
    ReadField(item, "use", source.use);
    source.tablePath = table->get<std::string>();
    source.rulesKey = settings->casesSelectionPattern;
    settings->languageItems.push_back(std::move(source));
  }
  return settings;
}

}  // namespace Extensions::Localization
