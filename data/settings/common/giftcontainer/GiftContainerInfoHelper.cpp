/*
 * Finds the container for a level in one pass, so the list needs no sorting, and turns a container
 * into rewards slot by slot.
 */
#include "data/settings/common/giftcontainer/GiftContainerInfoHelper.h"

namespace Corvane::Models::Data::Settings::Common::GiftContainer {

const GiftContainerInfo* GiftContainerInfoHelper::FoundContainerInfo(const std::vector<GiftContainerInfo>& containers,
                                                                     int levelId) {
  const GiftContainerInfo* found = nullptr;
  // With LevelIds 1, 10 and 20 and level 15, found moves from 1 to 10 and 20 is passed over.
  for (const auto& container : containers)
    if (container.LevelId <= levelId && (!found || container.LevelId > found->LevelId)) found = &container;
  return found;
}

std::vector<Corvane::Modules::Rewards::ReceiveItemInfo> GiftContainerInfoHelper::GenerateRandomReward(
    const GiftContainerInfo& container) {
  std::vector<Corvane::Modules::Rewards::ReceiveItemInfo> rewards;
  for (const auto& slot : container.Slots) {
    const auto* item = slot.GetRandomItem();
    if (!item) continue;
    auto type = item->PlayerItem();
    // Tested before the amount is drawn, so an unknown item takes no amount from the random
    // stream.
    if (type == Corvane::Models::PlayerItem::None) continue;
    rewards.emplace_back(type, item->GetRandomAmount(), slot.Locked);
  }
  return rewards;
}

}  // namespace Corvane::Models::Data::Settings::Common::GiftContainer
