#pragma once
// One reward to hand out: the item, the amount and whether it is granted locked.
//
// Least form: the record. Storing it in the inventory and reporting its source come
// with the reward dialogs.
#include "data/PlayerItem.h"

namespace Corvane::Modules::Rewards {

struct ReceiveItemInfo {
  ReceiveItemInfo(Corvane::Models::PlayerItem itemType, int amount, bool isLocked)
      : ItemType(itemType), Amount(amount), IsLocked(isLocked) {}

  Corvane::Models::PlayerItem ItemType;
  int Amount;
  bool IsLocked;
};

}  // namespace Corvane::Modules::Rewards
