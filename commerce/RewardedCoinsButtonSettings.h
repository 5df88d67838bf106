#pragma once
// The rewarded coins button.
// Its members come with the feature that reads them; the registry already layers it.
#include "data/settings/BaseRemoteConfigSettings.h"

namespace Corvane::Models::Data::Settings::Ads {

namespace Base = Corvane::Models::Data::Settings::Base;

class RewardedCoinsButtonSettings : public Base::RemoteConfigSettings<RewardedCoinsButtonSettings> {
 public:
  RewardedCoinsButtonSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_rewarded_coins_button_settings", false, "Ads"}) {}
  // Least form until the rewarded-coins button arrives: it stays locked.
  bool Unlocked() const { return false; }
  // Whether this level may still pay rewarded coins (least form: never).
  bool AreRewardedAllowed() const { return false; }
  void ResetRewardsPerLevelReceivedValue() {}
};

KILN_FIELDS(RewardedCoinsButtonSettings)

}  // namespace Corvane::Models::Data::Settings::Ads
