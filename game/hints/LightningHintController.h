#pragma once
// The kLightning: opens one letter, the first cell allowed for a hint from the first
// closed letter of each word with a hint, shortest words first; the smallest position
// wins, the earlier word on a tie. With words left but none openable (their letters
// cursed) it shows "GameScreen.HintNotAllowed". One kLightning per use.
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

class LightningHintController : public BaseHintController {
 public:
  LightningHintController(GameScreenController* screen)
      : BaseHintController(Corvane::Models::PlayerItem::Lightning, screen) {}
  void ShowHint(HintCallback onComplete) override;
};

}  // namespace Corvane::Screens::Game::Hints
