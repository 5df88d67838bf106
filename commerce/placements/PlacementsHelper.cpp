#include "commerce/placements/PlacementsHelper.h"

#include "engine/Log.h"

namespace Corvane::Modules::Placements {

Corvane::Dialogs::BaseDialogController* PlacementsHelper::ActivateOnFromGameScreenToMainMenuTransition() {
  kiln::Log::Info("[PlacementsHelper] ActivateOnFromGameScreenToMainMenuTransition: no offer to open");
  return nullptr;
}

}  // namespace Corvane::Modules::Placements
