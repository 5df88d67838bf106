#pragma once
// One reward to hand out: the item, the amount and whether it is granted locked (a
// locked item is unlocked in its dialog by a rewarded ad or a purchase).
#include "analytics/AnalyticsController.h"
#include "data/PlayerItem.h"

namespace Corvane::Modules::Rewards {

struct ReceiveItemInfo {
  ReceiveItemInfo(Corvane::Models::PlayerItem itemType, int amount, bool isLocked)
      : ItemType(itemType), Amount(amount), IsLocked(isLocked) {}

  // Stores the reward by its item: a quote stores and reports nothing; roulette spins
  // add to the spin count without a report; coins are added (with `silence` without
  // the coin-change event, the counters catching up when the flight lands) and any
  // other item raises its hint count, both then reported as a reward from `source`.
  void StoreItemToInventory(Corvane::Modules::Analytics::AnalyticsController::ResourceId source, bool silence) const;

  Corvane::Models::PlayerItem ItemType;
  int Amount;
  bool IsLocked;
};

}  // namespace Corvane::Modules::Rewards
