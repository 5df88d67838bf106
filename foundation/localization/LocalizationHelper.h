#pragma once
// Language codes and own names of the device languages.
#include <string>
#include <string_view>

#include "foundation/localization/SystemLanguage.h"

namespace Extensions::Localization {

class LocalizationHelper {
 public:
  static constexpr const char* kDefaultLangCode = "en";
  static constexpr const char* kDefaultLangName = "English";

  // The device's language, from the process's default locale (the environment's
  // LANG / LC_* on this platform). A language the table does not list is Unknown.
  static SystemLanguage GetSystemLanguage();

  // "en", "zh-cn", ...; "unknown" for the languages without a code of their own
  // and for any value past ChineseTraditional.
  static std::string GetLanguageCode(SystemLanguage language);
  // The language's name in itself ("Deutsch"); "unknown" for any value past Unknown.
  static std::string GetLanguageName(SystemLanguage language);
  // The language whose code is exactly this text (case-sensitive). Unknown for an
  // empty or unmatched code, and for "unknown" itself, which names no language.
  static SystemLanguage GetLanguage(std::string_view code);
};

}  // namespace Extensions::Localization
