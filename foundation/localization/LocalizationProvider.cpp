/*
 * Answers which languages can be shown, and hands out their tables, from one shared settings
 * asset. A single rule decides what counts: the item is in use and has a table. FindInUse applies
 * it for the lookups by language, and GetLanguagesList repeats it for the whole list, so a change
 * to the rule must be made in both.
 */
#include "foundation/localization/LocalizationProvider.h"

#include <stdexcept>

namespace Extensions::Localization {

LocalizationProvider::LocalizationProvider(std::shared_ptr<const LanguageSettings> settings)
    : settings_(std::move(settings)) {}

// The first match in list order wins when a language is listed twice. The pointer refers into
// settings_ and is good only as long as those settings live.
const LanguageSource* LocalizationProvider::FindInUse(SystemLanguage language) const {
  if (!settings_) return nullptr;
  for (const auto& source : settings_->languageItems)
    if (source.use && source.lang == language && source.HasTable()) return &source;
  return nullptr;
}

bool LocalizationProvider::IsExist(SystemLanguage language) const { return FindInUse(language) != nullptr; }

// The fallback is returned without a check that it has a table itself.
SystemLanguage LocalizationProvider::SupportedLanguage(SystemLanguage language, SystemLanguage defaultLanguage) const {
  return IsExist(language) ? language : defaultLanguage;
}

std::shared_ptr<const LanguageData> LocalizationProvider::GetLocalization(SystemLanguage language) const {
  // HasTable was true for this source, yet a null result from Table() still ends in the throw
  // below, so callers never receive null.
  if (const LanguageSource* source = FindInUse(language))
    if (auto table = source->Table()) return table;
  throw std::runtime_error("File from language " + kiln::EnumName(language) + " is not exist");
}

std::vector<SystemLanguage> LocalizationProvider::GetLanguagesList() const {
  std::vector<SystemLanguage> out;
  if (!settings_) return out;
  // A language listed twice in use appears twice here.
  for (const auto& source : settings_->languageItems)
    if (source.use && source.HasTable()) out.push_back(source.lang);
  return out;
}

bool LocalizationProvider::LogIfValueIsNull() const { return settings_ && settings_->logIfValueIsNull; }

SystemLanguage LocalizationProvider::GetDefaultLanguage() const {
  return settings_ ? settings_->defaultLang : SystemLanguage::English;
}

}  // namespace Extensions::Localization
