#pragma once
// An alternative hit tester (the wheel does not use it): sectors only, in the ring
// between "gamefield_min_radius" (90) and "gamefield_max_radius" (180), with the
// dead zone "gamefield_dead_zone" (0 degrees), all read at each test. Reacts to
// pointer down and drag only.
#include "game/alphabet/BaseCharacterController.h"

namespace Corvane::Screens::Game::Alphabet {

class RadialCharacterController : public BaseCharacterController {
 public:
  static constexpr float kDefaultMinRadius = 90;
  static constexpr float kDefaultMaxRadius = 180;
  static constexpr float kDefaultDeadZone = 0;

 protected:
  int FindCharacterIndex(kiln::Vector2 point) const override;
};

}  // namespace Corvane::Screens::Game::Alphabet
