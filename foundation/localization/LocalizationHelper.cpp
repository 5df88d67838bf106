/*
 * Maps the process's locale to a SystemLanguage and converts between that enum, short codes and
 * native names. One constant table, whose positions must match the enum's values, serves the
 * conversions both ways. GetSystemLanguage first settles the locales whose ICU code differs from
 * the table's or has no code there, and passes the rest to GetLanguage, which scans the table.
 */
#include "foundation/localization/LocalizationHelper.h"

#include <unicode/locid.h>

#include <array>

namespace Extensions::Localization {

namespace {

struct LanguageFacts {
  const char* code;
  const char* name;
};

// Serves both as a table entry and as a return value, so GetLanguage has to refuse it as input.
constexpr const char* kUnknown = "unknown";

// Indexed by the enum's value.
constexpr std::array<LanguageFacts, 43> kLanguages{{
    {"af", "Afrikaans"},
    {"ar", "العربية"},
    {"eu", "Euskara"},
    {"be", "Беларуская"},
    {"bg", "Български"},
    {"ca", "Català"},
    {kUnknown, kUnknown},  // Chinese: the two written forms below carry the codes
    {"cs", "Český"},
    {"da", "Dansk"},
    {"nl", "Nederlands"},
    {"en", "English"},
    {"et", "Eesti"},
    {kUnknown, kUnknown},  // Faroese
    {"fi", "Suomi"},
    {"fr", "Français"},
    {"de", "Deutsch"},
    {"el", "Ελληνικά"},
    {"he", "עברית"},
    {kUnknown, kUnknown},  // Hungarian
    {"is", "Íslenska"},
    {"id", "Indonesia"},
    {"it", "Italiano"},
    {"ja", "日本語"},
    {"ko", "조선말"},
    {"lv", "Latviešu"},
    {"lt", "Lietuvių"},
    {"no", "Norsk"},
    {"pl", "Polski"},
    {"pt", "Português"},
    {"ro", "Română"},
    {"ru", "Русский"},
    {kUnknown, kUnknown},  // SerboCroatian
    {"sk", "Slovenčina"},
    {"sl", "Slovenščina"},
    {"es", "Español"},
    {"sv", "Svenska"},
    {"th", "ภาษาไทย"},
    {"tr", "Türkçe"},
    {"uk", "Українська"},
    {"vi", "Tiếng Việt Nam"},
    {"zh-cn", "汉字"},
    {"zh-tw", "漢字"},
    {kUnknown, "English"},  // Unknown
}};

// The code lookups stop here, at index 41 of the table, while kLast also admits the final Unknown
// row, which has a name but no code.
constexpr int kLastWithCode = static_cast<int>(SystemLanguage::ChineseTraditional);
constexpr int kLast = static_cast<int>(SystemLanguage::Unknown);

}  // namespace

// For example, "en_US" has the language part "en", which no branch below catches, so GetLanguage
// finds it at index 10 and returns English.
SystemLanguage LocalizationHelper::GetSystemLanguage() {
  const icu::Locale& locale = icu::Locale::getDefault();
  std::string language = locale.getLanguage();
  // The table has no plain "zh", so without this branch each Chinese locale would come out as
  // Unknown.
  if (language == "zh") {
    std::string script = locale.getScript();
    std::string country = locale.getCountry();
    // An explicit script outranks the country: "zh_Hans_HK" is Simplified although its country is
    // HK, while "zh_TW" carries no script and its country makes it Traditional.
    bool traditional =
        script == "Hant" || (script.empty() && (country == "TW" || country == "HK" || country == "MO"));
    return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
  }
  // Codes the locale data spells otherwise than the table.
  if (language == "nb" || language == "nn") return SystemLanguage::Norwegian;
  // "iw" and "in" are the older ISO codes for Hebrew and Indonesian, which the table lists as "he"
  // and "id".
  if (language == "iw") return SystemLanguage::Hebrew;
  if (language == "in") return SystemLanguage::Indonesian;
  // Hungarian, Faroese and SerboCroatian hold the placeholder in the table, so a lookup by code
  // could not find them.
  if (language == "hu") return SystemLanguage::Hungarian;
  if (language == "fo") return SystemLanguage::Faroese;
  if (language == "sh" || language == "sr" || language == "hr" || language == "bs")
    return SystemLanguage::SerboCroatian;
  return GetLanguage(language);
}

std::string LocalizationHelper::GetLanguageCode(SystemLanguage language) {
  int index = static_cast<int>(language);
  // The bounds are checked on the signed index, before the cast to size_t would turn a negative
  // value into a huge one.
  if (index < 0 || index > kLastWithCode) return kUnknown;
  return kLanguages[static_cast<size_t>(index)].code;
}

std::string LocalizationHelper::GetLanguageName(SystemLanguage language) {
  int index = static_cast<int>(language);
  // Unknown itself passes this check and yields "English", although GetLanguageCode gives
  // "unknown" for it.
  if (index < 0 || index > kLast) return kUnknown;
  return kLanguages[static_cast<size_t>(index)].name;
}

SystemLanguage LocalizationHelper::GetLanguage(std::string_view code) {
  // Several languages share the placeholder code; it must not pick the first of them.
  if (code.empty() || code == kUnknown) return SystemLanguage::Unknown;
  // A linear scan over indexes 0 to 41 that compares text, not pointers; the index of the match is
  // the enum value, so "de" at 15 gives German.
  for (int i = 0; i <= kLastWithCode; ++i)
    if (code == kLanguages[static_cast<size_t>(i)].code) return static_cast<SystemLanguage>(i);
  return SystemLanguage::Unknown;
}

}  // namespace Extensions::Localization
