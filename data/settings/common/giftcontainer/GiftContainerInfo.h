#pragma once
// A reward container: its slots, the first level it applies to and the bundle that
// buys it.
#include <vector>

#include "commerce/store/StoreBundleItem.h"
#include "data/settings/common/giftcontainer/GiftContainerSlotInfo.h"
#include "engine/Json.h"

namespace Corvane::Models::Data::Settings::Common::GiftContainer {

struct GiftContainerInfo {
  std::vector<GiftContainerSlotInfo> Slots;
  // The first level from which the container applies.
  int LevelId = 0;
  Corvane::Modules::Shop::StoreBundleItem PaymentItem;
};
KILN_FIELDS(GiftContainerInfo, Slots, LevelId, PaymentItem)

}  // namespace Corvane::Models::Data::Settings::Common::GiftContainer
