/*
 * Activates at most one placement on the way back to the main menu; the array's order is the
 * precedence.
 */
#include "commerce/placements/PlacementsHelper.h"

#include "commerce/placements/Placements.h"

namespace Corvane::Modules::Placements {

Corvane::Dialogs::BaseDialogController* PlacementsHelper::ActivateOnFromGameScreenToMainMenuTransition() {
  static constexpr PlacementType kTransition[] = {PlacementType::BackToMainScreenFromGameScreen,
                                                  PlacementType::MainScreenLevelCompleteWithInterstitial,
                                                  PlacementType::MainScreenLevelComplete};
  auto& placements = Placements::Instance();
  for (PlacementType type : kTransition) {
    if (!placements.CanActivate(type)) continue;
    // Otherwise the plain flag, if also armed, would survive and could activate on the next
    // transition.
    if (type == PlacementType::MainScreenLevelCompleteWithInterstitial)
      placements.MarkAsActivated(PlacementType::MainScreenLevelComplete);
    Corvane::Dialogs::BaseDialogController* dialog = nullptr;
    placements.Activate(type, dialog);
    // Ends the search even when no dialog opened, so armed types further down wait for a later
    // transition.
    return dialog;
  }
  return nullptr;
}

}  // namespace Corvane::Modules::Placements
