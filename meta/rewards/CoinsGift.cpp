/*
 * Stores a coin gift and then plays its flight, so the coins are already kept if the flight is cut
 * short. Of `from` just the position is passed on, so the effect does not hold the transform.
 */
#include "meta/rewards/CoinsGift.h"

#include "shell/effects/collect/CollectItemsVfxManager.h"
#include "meta/rewards/ReceiveItemInfo.h"

namespace Corvane::Modules::Rewards {

void CoinsGift::HandOut(int coins, const kiln::Transform* from,
                        Corvane::Modules::Analytics::AnalyticsController::ResourceId source) {
  ReceiveItemInfo(Corvane::Models::PlayerItem::Coins, coins, false).StoreItemToInventory(source, true);
  Corvane::Views::VFX::Common::CollectItems::CollectItemsVfxManager::Instance().Show(
      Corvane::Models::PlayerItem::Coins, from ? from->Position() : kiln::Vector3{}, coins,
      Corvane::Views::VFX::VfxType::CollectItems, false, false);
}

}  // namespace Corvane::Modules::Rewards
