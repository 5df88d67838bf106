#pragma once
// Hears how a rewarded video asked for by a RewardedButton ended.
namespace Corvane::Modules::Ads {

class IRewardedCallback {
 public:
  virtual ~IRewardedCallback() = default;
  virtual void RewardCallback(bool isSuccess, bool fromRewarded) = 0;
};

}  // namespace Corvane::Modules::Ads
