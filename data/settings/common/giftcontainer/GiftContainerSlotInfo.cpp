/*
 * Picks an item in two steps: GetRandomItem draws a number, and GetItemForDraw maps it to an item
 * without randomness of its own.
 */
#include "data/settings/common/giftcontainer/GiftContainerSlotInfo.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "data/settings/common/giftcontainer/GiftContainerRandom.h"

namespace Corvane::Models::Data::Settings::Common::GiftContainer {

namespace {
// Widened to long long so that adding up large weights does not overflow an int.
long long Weight(const GiftContainerItemInfo& item) { return std::max(item.Probability, 0); }
}  // namespace

const GiftContainerItemInfo* GiftContainerSlotInfo::GetRandomItem() const {
  if (Items.empty()) return nullptr;
  double r = std::uniform_real_distribution<double>(0.0, 1.0)(GiftContainerStream());
  // Rounding in the distribution can yield exactly 1.0, which GetItemForDraw does not accept.
  if (r >= 1.0) r = std::nextafter(1.0, 0.0);
  return GetItemForDraw(r);
}

const GiftContainerItemInfo* GiftContainerSlotInfo::GetItemForDraw(double r) const {
  if (Items.empty()) return nullptr;
  long long total = 0;
  for (const auto& item : Items) total += Weight(item);
  if (total <= 0) return &Items.back();
  const float share = 1.0f / static_cast<float>(total);
  float sum = 0.0f;
  for (const auto& item : Items) {
    // Weights 1 and 3 give running sums 0.25 and 1.0, so a draw of 0.25 selects the second item.
    sum += share * static_cast<float>(Weight(item));
    if (r < sum) return &item;
  }
  return &Items.back();  // rounding left the running sum just below 1
}

}  // namespace Corvane::Models::Data::Settings::Common::GiftContainer
