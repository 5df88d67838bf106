#pragma once
// One slot of a gift container: at most one of its items is handed out.
#include <vector>

#include "data/settings/common/giftcontainer/GiftContainerItemInfo.h"
#include "engine/Json.h"

namespace Corvane::Models::Data::Settings::Common::GiftContainer {

struct GiftContainerSlotInfo {
  std::vector<GiftContainerItemInfo> Items;
  // The slot's reward is handed out locked.
  bool Locked = false;

  // An item drawn by weight with the class's generator; null when there are none.
  // Points into Items.
  const GiftContainerItemInfo* GetRandomItem() const;
  // The item a draw r in [0, 1) selects: the first whose running share of the total
  // weight (summed in single precision) exceeds r, else the last item. With a total
  // weight of 0 (negative weights count as 0) that is always the last item.
  const GiftContainerItemInfo* GetItemForDraw(double r) const;
};
KILN_FIELDS(GiftContainerSlotInfo, Items, Locked)

}  // namespace Corvane::Models::Data::Settings::Common::GiftContainer
