/*
 * Draws a reward amount from the same random stream that the item draws use.
 */
#include "data/settings/common/giftcontainer/GiftContainerItemInfo.h"

#include <random>
#include <utility>

#include "data/settings/common/giftcontainer/GiftContainerRandom.h"
#include "engine/Log.h"

namespace Corvane::Models::Data::Settings::Common::GiftContainer {

int GiftContainerItemInfo::GetRandomAmount() const {
  int low = MinAmount;
  int high = MaxAmount;
  // The distribution requires low <= high. Only the local copies are swapped, so a range of 5 to 2
  // draws from 2 to 5 and warns again on each draw.
  if (low > high) {
    kiln::Log::Warning("[GiftContainerItemInfo] " + Type + ": MinAmount " + std::to_string(low) +
                       " exceeds MaxAmount " + std::to_string(high) + "; the range is swapped");
    std::swap(low, high);
  }
  return std::uniform_int_distribution<int>(low, high)(GiftContainerStream());
}

}  // namespace Corvane::Models::Data::Settings::Common::GiftContainer
