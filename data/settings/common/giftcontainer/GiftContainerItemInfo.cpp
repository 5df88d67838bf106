#include "data/settings/common/giftcontainer/GiftContainerItemInfo.h"

#include <chrono>
#include <random>
#include <utility>

#include "engine/Log.h"

namespace Corvane::Models::Data::Settings::Common::GiftContainer {

namespace {
// Shared by all items; seeded from the clock at first use.
std::mt19937& Generator() {
  static std::mt19937 generator(
      static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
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
