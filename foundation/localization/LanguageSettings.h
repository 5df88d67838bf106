#pragma once
// The localization's settings asset: the languages with their tables, the key
// under which each table keeps its case selection rules, and the defaults.
//
// Stored as built-in JSON resources. The settings ("Localization/LanguageSettings"):
//   { "casesSelectionPattern": "Cases.SelectionPattern", "logIfValueIsNull": true,
//     "defaultUseNewLang": false, "defaultLang": "English", "editorDefaultLang": "English",
//     "languageItems": [ { "use": true, "lang": "English", "language": "Localization/en" }, ... ] }
// with languages by member name and each table named by its resource path. A table
// is one JSON object of key -> text, prepared in the order it is written.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/localization/LanguageData.h"
#include "foundation/localization/LanguageSource.h"
#include "foundation/localization/SystemLanguage.h"

namespace Extensions::Localization {

class LanguageSettings {
 public:
  static constexpr const char* kResourcePath = "Localization/LanguageSettings";

  std::vector<LanguageSource> languageItems;
  std::string casesSelectionPattern;
  bool logIfValueIsNull = false;
  bool defaultUseNewLang = false;  // for the editor only
  SystemLanguage defaultLang = SystemLanguage::English;
  SystemLanguage editorDefaultLang = SystemLanguage::English;

  // The keys of the first source's table, whether it is in use or not.
  std::vector<std::string> GetKeys() const;

  // Reads the settings; each table they name is read and prepared on its first use
  // (LanguageSource::Table). Null, with an error log, when the settings cannot be
  // read; a language whose table then cannot be read or prepared is missing, with an
  // error log.
  static std::shared_ptr<LanguageSettings> Load(std::string_view path = kResourcePath);
  // One table from its resource; null, with an error log, when it cannot be read.
  static std::shared_ptr<LanguageData> LoadTable(std::string_view path, std::string_view rulesKey);
};

}  // namespace Extensions::Localization
