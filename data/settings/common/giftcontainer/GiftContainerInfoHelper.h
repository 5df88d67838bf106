#pragma once
// Choosing a container for a level and drawing its rewards.
#include <vector>

#include "data/settings/common/giftcontainer/GiftContainerInfo.h"
#include "meta/rewards/ReceiveItemInfo.h"

namespace Corvane::Models::Data::Settings::Common::GiftContainer {

class GiftContainerInfoHelper {
 public:
  // Among the containers with LevelId <= levelId the one with the greatest LevelId,
  // the earliest in list order among equal ones; null when none qualifies. Points
  // into the list.
  static const GiftContainerInfo* FoundContainerInfo(const std::vector<GiftContainerInfo>& containers, int levelId);
  // One reward per slot, in slot order: the drawn item with a drawn amount and the
  // slot's lock. A slot without items, or whose drawn item is no PlayerItem, gives none.
  static std::vector<Corvane::Modules::Rewards::ReceiveItemInfo> GenerateRandomReward(
      const GiftContainerInfo& container);
};

}  // namespace Corvane::Models::Data::Settings::Common::GiftContainer
