/*
 * Picks the description address by an exact match on the current locale name; the first matching
 * entry wins, otherwise the string is empty.
 */
#include "game/GamePlaySettings.h"

#include "data/settings/PlayerSystemSettings.h"

namespace Corvane::Models::Data::Settings::GamePlay {

std::string GamePlaySettings::GetGameWordDescriptionUrl() const {
  const std::string language = PlayerSystemSettings::LocaleName();
  for (const auto& entry : GameWordDescriptionUrls)
    if (entry.Language == language) return entry.Value;
  return {};
}

}  // namespace Corvane::Models::Data::Settings::GamePlay
