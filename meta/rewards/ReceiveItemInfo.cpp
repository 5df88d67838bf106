/*
 * Routes one reward to the store that keeps its kind of item. Cases that return skip the analytics
 * report at the end, and cases that break reach it.
 */
#include "meta/rewards/ReceiveItemInfo.h"

#include <algorithm>
#include <climits>

#include "data/PlayerInventory.h"
#include "data/settings/GameSettings.h"

namespace Corvane::Modules::Rewards {

using Corvane::Models::PlayerItem;
using Corvane::Modules::Analytics::AnalyticsController;

void ReceiveItemInfo::StoreItemToInventory(AnalyticsController::ResourceId source, bool silence) const {
  auto& inventory = Corvane::Models::Data::PlayerInventory::Instance();
  switch (ItemType) {
    case PlayerItem::Quote: return;
    case PlayerItem::VevovaDivoz: {
      auto& roulette = Corvane::Models::Data::Settings::GameSettings::Instance().ZavaruZuvudSettings;
      roulette.SpinsCount(roulette.SpinsCount() + Amount);
      return;
    }
    // The loud branch adds in 64 bits and then caps: 2147483000 coins plus 1000 gives INT_MAX,
    // 2147483647, where an int sum would overflow. The silent branch hands the amount on as it is.
    case PlayerItem::Coins:
      if (silence) inventory.AddCoinsSilence(Amount);
      else inventory.CoinsCount(static_cast<int>(std::min<long long>(INT_MAX, 1LL * inventory.CoinsCount() + Amount)));
      break;
    default: inventory.AddHints(ItemType, Amount); break;
  }
  AnalyticsController::Instance()->TrackResourceSource(ItemType, Amount, AnalyticsController::ResourceType::Reward,
                                                       source);
}

}  // namespace Corvane::Modules::Rewards
