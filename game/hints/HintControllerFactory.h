#pragma once
// Makes the controller of one hint kind for one use; it holds no state.
#include <memory>

#include "data/PlayerItem.h"
#include "game/hints/BaseHintController.h"

namespace Corvane::Screens::Game {
class GameScreenController;
}

namespace Corvane::Screens::Game::Hints {

class HintControllerFactory {
 public:
  static HintControllerFactory& Instance();
  // A new controller on every call; an item that is no hint throws
  // std::out_of_range naming "playerItem".
  std::shared_ptr<BaseHintController> GetHintController(Corvane::Models::PlayerItem playerItem,
                                                        GameScreenController& gameScreenController);
};

}  // namespace Corvane::Screens::Game::Hints
