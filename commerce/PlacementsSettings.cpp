/*
 * Parses each configured order's placement type and indexes the orders by it, rebuilding the index
 * on every update.
 */
#include "commerce/PlacementsSettings.h"

namespace Corvane::Models::Data::Settings::Placements {

using Corvane::Modules::Placements::PlacementType;

PlacementType PlacementOrder::Type() const {
  // The enum is fully qualified because the string member PlacementType hides its name here.
  return kiln::EnumParse<Corvane::Modules::Placements::PlacementType>(PlacementType)
      .value_or(Corvane::Modules::Placements::PlacementType::None);
}

void PlacementsSettings::Update() {
  RemoteConfigSettings::Update();
  ActualOrders.clear();
  for (const PlacementOrder& order : Orders)
    if (order.Type() != PlacementType::None) ActualOrders.emplace(order.Type(), order);
}

}  // namespace Corvane::Models::Data::Settings::Placements
