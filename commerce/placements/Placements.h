#pragma once
// The placement scheduler: at fixed points of the game flow it may open one offer.
//
// Activate checks the point (not None, the first screen ready, a conditional type
// armed), clears the point's flag, and opens the first offer of the point's order, by
// priority, whose id can open now; it answers that offer's id, or the empty text.
//
// Least form: the offers' shows and skips, the global delay, the cooldowns, segment
// conditions and the stored rotation come with the placement scheduler; the requests
// that pass the gate are kept in order.
#include <string>
#include <vector>

#include "commerce/placements/PlacementType.h"
#include "commerce/placements/PlacementsActivationRegulator.h"
#include "foundation/Singleton.h"

namespace Corvane::Dialogs {
class BaseDialogController;
}

namespace Corvane::Modules::Placements {

class Placements : public Corvane::Utils::Singletons::Singleton<Placements> {
 public:
  // Readies the scheduler; does nothing else. It also runs when the scheduler is made;
  // later calls do nothing.
  void Initialize() override;
  // The id of the offer opened, or empty.
  std::string Activate(PlacementType type);
  // The same, and the dialog the offer opened (null when none).
  std::string Activate(PlacementType type, Corvane::Dialogs::BaseDialogController*& dialog);

  // Arms a conditional placement; also kept in ReadyTypes.
  void MarkAsReady(PlacementType type);
  bool CanActivate(PlacementType type) const { return regulator_.CanActivate(type); }
  void MarkAsActivated(PlacementType type) { regulator_.MarkAsActivated(type); }
  const std::vector<PlacementType>& ReadyTypes() const { return ready_; }

  // The requests that passed the gate, in order.
  const std::vector<PlacementType>& ActivatedTypes() const { return activated_; }

 private:
  friend class Corvane::Utils::Singletons::Singleton<Placements>;
  Placements() = default;

  PlacementsActivationRegulator regulator_;
  std::vector<PlacementType> activated_;
  std::vector<PlacementType> ready_;
  bool initialized_ = false;
};

}  // namespace Corvane::Modules::Placements
