/*
 * Finds the first active letter, in list order, whose current centre lies nearer to the point than
 * the preferred radius; the base class feeds it the points of pointer events.
 */
#include "game/alphabet/CircleCharacterController.h"

#include "data/PlayerPrefsKeys.h"
#include "engine/PlayerPrefs.h"
#include "game/alphabet/GameAlphabetCharacterController.h"

namespace Corvane::Screens::Game::Alphabet {

int CircleCharacterController::FindCharacterIndex(kiln::Vector2 point) const {
  const float radius =
      kiln::PlayerPrefs::GetFloat(Corvane::Models::Data::PlayerPrefsKeys::kGamefieldRadius, kDefaultLetterRadius);
  for (size_t i = 0; i < characters_.size(); ++i) {
    const auto* character = characters_[i].Get();
    if (!character || !IsActive(character)) continue;
    const kiln::Vector3 world = character->RectTransform()->Position();
    // Centre and point must share rect space before they are subtracted; a letter whose centre
    // does not map is passed over and the rest are still tested.
    auto centre = ToRectSpace({world.x, world.y});
    if (!centre) continue;
    const kiln::Vector2 d = point - *centre;
    if (d.x * d.x + d.y * d.y < radius * radius) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace Corvane::Screens::Game::Alphabet
