#pragma once
// The reward of a completed potion waiting on the daily-level panel: its coins and keys.
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/RichTextLabel.h"
#include "meta/dailylevel/views/DailyLevelFadingView.h"

namespace Corvane::Modules::DailyLevel::Views {

class DailyLevelRewardsView : public DailyLevelFadingView {
 public:
  // Scene fields.
  kiln::Ref<kiln::Transform> coinsRewardIcon;
  kiln::Ref<kiln::RichTextLabel> coinsRewardCountText;
  kiln::Ref<kiln::RichTextLabel> keysRewardCountText;
  kiln::Ref<kiln::Transform> keysRewardIcon;

  int CoinsRewardCount() const { return coins_; }
  int KeysRewardCount() const { return keys_; }
  void SetReward(int coins, int keys);

 private:
  int coins_ = 0;
  int keys_ = 0;
};

}  // namespace Corvane::Modules::DailyLevel::Views
