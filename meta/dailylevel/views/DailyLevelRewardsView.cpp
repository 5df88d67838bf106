/*
 * Stores the coins and keys of the waiting reward and writes both labels; the numbers are kept
 * even when a label is missing.
 */
#include "meta/dailylevel/views/DailyLevelRewardsView.h"

#include <string>

namespace Corvane::Modules::DailyLevel::Views {

void DailyLevelRewardsView::SetReward(int coins, int keys) {
  coins_ = coins;
  keys_ = keys;
  if (auto* text = coinsRewardCountText.Get()) text->SetText(std::to_string(coins));
  if (auto* text = keysRewardCountText.Get()) text->SetText(std::to_string(keys));
}

}  // namespace Corvane::Modules::DailyLevel::Views
