/*
 * Turns short literal lists into the settings object that the localization code reads, so a test
 * can state its languages and texts inline. Each SourceSpec becomes one table and one entry in
 * languageItems, in list order. The key kRulesKey ties the parts together: the settings name it,
 * every table is initialised with it, and a language keeps its plural rules under it as an
 * ordinary text.
 */
#pragma once
// Small language tables built in memory, and a language store that records what
// the controller asks of it.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/localization/Interfaces/IActualLanguageProvider.h"
#include "foundation/localization/LanguageSettings.h"

namespace localization_testing {

using Extensions::Localization::LanguageData;
using Extensions::Localization::LanguageSettings;
using Extensions::Localization::LanguageSource;
using Extensions::Localization::SystemLanguage;

inline constexpr const char* kRulesKey = "Cases.SelectionPattern";

inline std::shared_ptr<LanguageData> Table(LanguageData::Source source) {
  auto table = std::make_shared<LanguageData>();
  table->Init(kRulesKey, source);
  return table;
}

struct SourceSpec {
  SystemLanguage lang;
  bool use;
  LanguageData::Source texts;
};

inline std::shared_ptr<LanguageSettings> Settings(std::initializer_list<SourceSpec> sources,
                                                  SystemLanguage defaultLang = SystemLanguage::English,
                                                  bool logIfValueIsNull = true) {
  auto settings = std::make_shared<LanguageSettings>();
  settings->casesSelectionPattern = kRulesKey;
  settings->defaultLang = defaultLang;
  settings->logIfValueIsNull = logIfValueIsNull;
  // SourceSpec puts the language first and LanguageSource the flag, so the fields are passed one
  // by one. A language not in use still gets its table and its entry.
  for (const auto& s : sources) settings->languageItems.push_back(LanguageSource{s.use, s.lang, Table(s.texts)});
  return settings;
}

// English and Russian in use, German listed but not in use.
inline std::shared_ptr<LanguageSettings> EnglishRussian() {
  // A form is found by the position of its rule. For 5 the second English rule matches and Found
  // ends in words, while the third Russian rule matches and gives слов.
  return Settings({
      {SystemLanguage::English,
       true,
       {{kRulesKey, "^1$;^(?!1$)"},
        {"Greeting", "Hello"},
        {"Found", "Found {0} <#0:word;words#>"},
        {"Empty", ""},
        {"Braces", "Use {0} here"},
        {"Broken", "<#0:a;b#> {1:X}"}}},
      {SystemLanguage::Russian,
       true,
       {{kRulesKey, R"(^-?(\d*[02-9])?1$;^-?(\d*[02-9])?[2-4]$;^-?(\d*1[1-4]|\d*[05-9])$)"},
        {"Greeting", "Привет"},
        {"Found", "Найдено {0} <#0:слово;слова;слов#>"}}},
      {SystemLanguage::German, false, {{"Greeting", "Hallo"}}},
  });
}

// Holds the stored language like the player's settings do.
class StoredLanguage : public Extensions::Localization::Interfaces::IActualLanguageProvider {
 public:
  explicit StoredLanguage(SystemLanguage language) : stored(language) {}
  SystemLanguage GetActualLanguage() override { return stored; }
  void SetActualLanguage(SystemLanguage language) override {
    stored = language;
    writes.push_back(language);
  }

  SystemLanguage stored;
  // Only the setter adds here, so the language given to the constructor is not in the list.
  std::vector<SystemLanguage> writes;
};

}  // namespace localization_testing
