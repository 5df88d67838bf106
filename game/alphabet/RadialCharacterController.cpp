/*
 * Finds the letter under a point by ring first and sector second, and returns its index or -1. The
 * radii and dead zone come from the player preferences, with the defaults when nothing is stored.
 */
#include "game/alphabet/RadialCharacterController.h"

#include <cmath>

#include "data/PlayerPrefsKeys.h"
#include "engine/PlayerPrefs.h"

namespace Corvane::Screens::Game::Alphabet {

int RadialCharacterController::FindCharacterIndex(kiln::Vector2 point) const {
  using Keys = Corvane::Models::Data::PlayerPrefsKeys;
  const float minRadius = kiln::PlayerPrefs::GetFloat(Keys::kGamefieldMinRadius, kDefaultMinRadius);
  const float maxRadius = kiln::PlayerPrefs::GetFloat(Keys::kGamefieldMaxRadius, kDefaultMaxRadius);
  const float deadZone = kiln::PlayerPrefs::GetFloat(Keys::kGamefieldDeadZone, kDefaultDeadZone);
  const float distance = std::sqrt(point.x * point.x + point.y * point.y);
  // Both limits are exclusive: with the defaults, distances of exactly 90 and 180 miss.
  if (!(minRadius < distance && distance < maxRadius)) return -1;
  const int count = static_cast<int>(characters_.size());
  for (int i = 0; i < count; ++i) {
    // A hidden letter is passed over but still counts in `count`, so the sectors of the others do
    // not shift.
    if (!IsActive(characters_[static_cast<size_t>(i)].Get())) continue;
    if (IsInSector(point, i, count, deadZone)) return i;
  }
  return -1;
}

}  // namespace Corvane::Screens::Game::Alphabet
