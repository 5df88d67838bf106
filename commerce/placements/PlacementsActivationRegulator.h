#pragma once
// The flags of the three conditional placements: a level completed (the progress's
// level-completed event), the level-complete interstitial shown, and the back key on
// the game screen (MarkAsReady). A flag is cleared by an activation attempt of its
// type; flags live in memory only, so a restart disarms them. Every other type may
// always activate.
#include <map>

#include "commerce/placements/PlacementType.h"
#include "engine/Event.h"

namespace Corvane::Modules::Placements {

class PlacementsActivationRegulator {
 public:
  PlacementsActivationRegulator();

  bool CanActivate(PlacementType type) const;
  void MarkAsActivated(PlacementType type);
  void MarkAsReady(PlacementType type);

 private:
  std::map<PlacementType, bool> conditions_;
  kiln::Subscription levelCompleted_;
};

}  // namespace Corvane::Modules::Placements
