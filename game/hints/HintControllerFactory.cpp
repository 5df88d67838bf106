#include "game/hints/HintControllerFactory.h"

#include "engine/EnumNames.h"
#include "engine/Log.h"

namespace Corvane::Screens::Game::Hints {

namespace {

class PendingHintController : public BaseHintController {
 public:
  using BaseHintController::BaseHintController;
  void ShowHint(HintCallback onComplete) override {
    kiln::Log::Info("[HintControllerFactory] ShowHint " + kiln::EnumName(PlayerItem));
    if (onComplete) onComplete(false, 0);
  }
};

}  // namespace

std::shared_ptr<BaseHintController> HintControllerFactory::GetHintController(Corvane::Models::PlayerItem playerItem,
                                                                             GameScreenController&) {
  return std::make_shared<PendingHintController>(playerItem);
}

}  // namespace Corvane::Screens::Game::Hints
