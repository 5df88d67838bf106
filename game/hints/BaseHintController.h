#pragma once
// One use of a hint on the game screen. ShowHint runs it and reports, once, whether
// it opened letters and how many hints it used; nothing is paid for a use that
// reports false.
#include <functional>

#include "data/PlayerItem.h"
#include "engine/Object.h"

namespace Corvane::Screens::Game {
class GameScreenController;
namespace Crossword {
class CrosswordController;
}
}  // namespace Corvane::Screens::Game

namespace Corvane::Screens::Game::Hints {

class BaseHintController {
 public:
  // success, number of hints used.
  using HintCallback = std::function<void(bool, int)>;

  BaseHintController(Corvane::Models::PlayerItem playerItem, GameScreenController* gameController);
  virtual ~BaseHintController() = default;

  virtual void ShowHint(HintCallback onComplete) = 0;

  // The screen that made the controller; null once it is gone.
  GameScreenController* GameController() const { return gameController_.Get(); }
  // The screen's board with its level; null (and the use reported as failed) when
  // either is gone.
  Crossword::CrosswordController* BoardOrFail(const HintCallback& onComplete) const;

  Corvane::Models::PlayerItem PlayerItem;

 private:
  kiln::Ref<GameScreenController> gameController_;
};

}  // namespace Corvane::Screens::Game::Hints
