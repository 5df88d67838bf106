#pragma once
// The kWand: locks the screen with the board left usable and opens the cell the player
// taps, 0.9 s after the kWand's hit. A tap on a cell that may not be opened, or the
// lock's cancel, ends the use without effect. Its handlers live until the tap or the
// cancel, held by the controller (which its handlers keep alive until then).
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

class WandHintController : public BaseHintController, public std::enable_shared_from_this<WandHintController> {
 public:
  static constexpr float kRevealDelay = 0.9f;
  WandHintController(GameScreenController* screen) : BaseHintController(Corvane::Models::PlayerItem::Wand, screen) {}
  void ShowHint(HintCallback onComplete) override;
  bool IsWaitingForCell() const { return cellClick_.Active(); }

 private:
  kiln::Subscription cellClick_;
  kiln::Subscription cancel_;
};

}  // namespace Corvane::Screens::Game::Hints
