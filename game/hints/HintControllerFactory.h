#pragma once
// Makes the controller of one hint kind for the game screen.
//
// Least form until the hint kinds arrive: every kind gets a controller that logs the
// request and reports failure (no letter opened, nothing used), so no hint is paid.
#include <memory>

#include "data/PlayerItem.h"
#include "game/hints/BaseHintController.h"

namespace Corvane::Screens::Game {
class GameScreenController;
}

namespace Corvane::Screens::Game::Hints {

class HintControllerFactory {
 public:
  static std::shared_ptr<BaseHintController> GetHintController(Corvane::Models::PlayerItem playerItem,
                                                               GameScreenController& gameScreenController);
};

}  // namespace Corvane::Screens::Game::Hints
