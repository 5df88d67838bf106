#pragma once
// The placement scheduler: at fixed points of the game flow it may open one offer.
//
// Least form: no offer or regulator exists yet, so Activate opens nothing and returns
// the empty text; it logs each request that passes the gate (a type other than None,
// asked once the first screen is ready) and keeps those types in order.
#include <string>
#include <vector>

#include "commerce/placements/PlacementType.h"
#include "foundation/Singleton.h"

namespace Corvane::Modules::Placements {

class Placements : public Corvane::Utils::Singletons::Singleton<Placements> {
 public:
  // Readies the scheduler; does nothing else. It also runs when the scheduler is made;
  // later calls do nothing.
  void Initialize() override;
  // The id of the offer opened, or empty.
  std::string Activate(PlacementType type);

  // Arms a placement to be activated at the next suitable point; least form: kept in
  // ReadyTypes and logged.
  void MarkAsReady(PlacementType type);
  const std::vector<PlacementType>& ReadyTypes() const { return ready_; }

  // The requests that passed the gate, in order.
  const std::vector<PlacementType>& ActivatedTypes() const { return activated_; }

 private:
  friend class Corvane::Utils::Singletons::Singleton<Placements>;
  Placements() = default;

  std::vector<PlacementType> activated_;
  std::vector<PlacementType> ready_;
  bool initialized_ = false;
};

}  // namespace Corvane::Modules::Placements
