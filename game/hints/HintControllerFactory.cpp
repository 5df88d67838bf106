/*
 * Pairs each of four hint items with the controller class that carries it out and hands the new
 * object to the caller in a shared pointer.
 */
#include "game/hints/HintControllerFactory.h"

#include <stdexcept>

#include "game/hints/FireflyHintController.h"
#include "game/hints/LightningHintController.h"
#include "game/hints/RocketHintController.h"
#include "game/hints/WandHintController.h"

namespace Corvane::Screens::Game::Hints {

HintControllerFactory& HintControllerFactory::Instance() {
  static HintControllerFactory factory;
  return factory;
}

std::shared_ptr<BaseHintController> HintControllerFactory::GetHintController(Corvane::Models::PlayerItem playerItem,
                                                                             GameScreenController& gameScreenController) {
  using Corvane::Models::PlayerItem;
  switch (playerItem) {
    case PlayerItem::Lightning:
      return std::make_shared<LightningHintController>(&gameScreenController);
    case PlayerItem::Wand:
      // The wand controller calls shared_from_this in ShowHint, which works only on an object
      // already owned by a shared pointer, so it must be made this way.
      return std::make_shared<WandHintController>(&gameScreenController);
    case PlayerItem::Rocket:
      return std::make_shared<RocketHintController>(&gameScreenController);
    case PlayerItem::Firefly:
      return std::make_shared<FireflyHintController>(&gameScreenController);
    // An item without a case ends in an exception and not in a null pointer, so a new hint kind
    // needs its own case above.
    default:
      throw std::out_of_range("playerItem");
  }
}

}  // namespace Corvane::Screens::Game::Hints
