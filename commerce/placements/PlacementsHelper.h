#pragma once
// The placement steps the game flow takes at its fixed points.
namespace Corvane::Dialogs {
class BaseDialogController;
}

namespace Corvane::Modules::Placements {

class PlacementsHelper {
 public:
  // When the main menu is shown after play: the first armed of the back key, the
  // level-complete interstitial and the level complete (in this order) is activated,
  // and the dialog its offer opened is answered, or null. The interstitial's also
  // disarms the plain level complete.
  static Corvane::Dialogs::BaseDialogController* ActivateOnFromGameScreenToMainMenuTransition();
};

}  // namespace Corvane::Modules::Placements
