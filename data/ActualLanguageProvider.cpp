/*
 * Translates between the locale text in the player's system settings and a SystemLanguage through
 * LocalizationHelper, and keeps no copy of its own, so each read asks the settings again.
 */
#include "data/ActualLanguageProvider.h"

#include "data/settings/PlayerSystemSettings.h"
#include "foundation/localization/LocalizationHelper.h"

namespace Corvane::Models::Data {

using Extensions::Localization::LocalizationHelper;
using Extensions::Localization::SystemLanguage;
using Settings::PlayerSystemSettings;

SystemLanguage ActualLanguageProvider::GetActualLanguage() {
  return LocalizationHelper::GetLanguage(PlayerSystemSettings::LocaleName());
}

void ActualLanguageProvider::SetActualLanguage(SystemLanguage language) {
  PlayerSystemSettings::SetLocalName(LocalizationHelper::GetLanguageCode(language));
}

}  // namespace Corvane::Models::Data
