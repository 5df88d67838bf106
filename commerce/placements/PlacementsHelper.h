#pragma once
// The placement steps the game flow takes at its fixed points.
//
// Least form: no offer exists yet, so the return from the game screen to the main
// menu opens nothing; the request is logged.
namespace Corvane::Dialogs {
class BaseDialogController;
}

namespace Corvane::Modules::Placements {

class PlacementsHelper {
 public:
  // Tries the placements of the return from the game screen to the main menu, in
  // their order, and answers the offer dialog the first one allowed opened, or null.
  static Corvane::Dialogs::BaseDialogController* ActivateOnFromGameScreenToMainMenuTransition();
};

}  // namespace Corvane::Modules::Placements
