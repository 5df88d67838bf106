#pragma once
// An alternative hit tester (the wheel does not use it): a letter is hit within
// "gamefield_radius" (35 by default, not scaled) of its current centre, read at
// each test. Reacts to pointer down and drag only.
#include "game/alphabet/BaseCharacterController.h"

namespace Corvane::Screens::Game::Alphabet {

class CircleCharacterController : public BaseCharacterController {
 public:
  static constexpr float kDefaultLetterRadius = 35;

 protected:
  int FindCharacterIndex(kiln::Vector2 point) const override;
};

}  // namespace Corvane::Screens::Game::Alphabet
