#pragma once
// The kRocket: up to five letters of random words, each opened at once so a later pick
// cannot choose it again; one kRocket for the use, the rockets fly in 0.1 s apart.
#include <memory>
#include <vector>

#include "engine/Event.h"
#include "game/hints/BaseHintController.h"

namespace Corvane::Models::Data {
class WordInfo;
}
namespace Corvane::Screens::Game::Crossword {
class CrosswordController;
}

namespace Corvane::Screens::Game::Hints {

class RocketHintController : public BaseHintController {
 public:
  static constexpr int kMaxHintedCharacters = 5;
  static constexpr float kRocketAnimationDelay = 0.1f;
  RocketHintController(GameScreenController* screen)
      : BaseHintController(Corvane::Models::PlayerItem::Rocket, screen) {}
  void ShowHint(HintCallback onComplete) override;
};

}  // namespace Corvane::Screens::Game::Hints
