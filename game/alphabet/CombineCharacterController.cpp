/*
 * Turns a point in rect space into a letter index by testing each active letter's disc and then
 * its sector, on positions and scale kept by the base class.
 */
#include "game/alphabet/CombineCharacterController.h"

#include "data/PlayerPrefsKeys.h"
#include "engine/PlayerPrefs.h"

namespace Corvane::Screens::Game::Alphabet {

float CombineCharacterController::LetterRadius() const {
  return kiln::PlayerPrefs::GetFloat(Corvane::Models::Data::PlayerPrefsKeys::kGamefieldRadius, kDefaultLetterRadius) *
         characterScale_;
}

int CombineCharacterController::FindCharacterIndex(kiln::Vector2 point) const {
  const int count = static_cast<int>(characters_.size());
  const float letterRadius = LetterRadius();
  const float distance = point.x * point.x + point.y * point.y;
  // `distance` is squared, hence the squared bounds: with radii 100 and 200, a point 150 out gives
  // 22500, between 10000 and 40000.
  const bool inRing = minRadius_ * minRadius_ < distance && distance < maxRadius * maxRadius;
  for (int i = 0; i < count; ++i) {
    if (!IsActive(characters_[static_cast<size_t>(i)].Get())) continue;
    const kiln::Vector2 d = point - characterPositions_[static_cast<size_t>(i)];
    // The lowest index wins, so a letter's sector can beat a later letter's disc.
    if (d.x * d.x + d.y * d.y < letterRadius * letterRadius) return i;
    if (inRing && IsInSector(point, i, count, deadZone)) return i;
  }
  return -1;
}

}  // namespace Corvane::Screens::Game::Alphabet
