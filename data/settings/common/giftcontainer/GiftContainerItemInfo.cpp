#include "data/settings/common/giftcontainer/GiftContainerItemInfo.h"

#include <random>
#include <utility>

#include "data/settings/common/giftcontainer/TimeSeededGenerator.h"
#include "engine/Log.h"

namespace Corvane::Models::Data::Settings::Common::GiftContainer {

namespace {
// Shared by all items.
std::mt19937& Generator() {
  static std::mt19937 generator = TimeSeededGenerator();
  return generator;
}
}  // namespace

int GiftContainerItemInfo::GetRandomAmount() const {
  int low = MinAmount;
  int high = MaxAmount;
  if (low > high) {
    kiln::Log::Warning("[GiftContainerItemInfo] " + Type + ": MinAmount " + std::to_string(low) +
                       " exceeds MaxAmount " + std::to_string(high) + "; the range is swapped");
    std::swap(low, high);
  }
  return std::uniform_int_distribution<int>(low, high)(Generator());
}

}  // namespace Corvane::Models::Data::Settings::Common::GiftContainer
