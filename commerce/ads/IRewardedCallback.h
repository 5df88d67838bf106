#pragma once
// The receiver of a rewarded ad's outcome: whether it succeeded, and whether the
// reward was paid by an ad.
namespace Corvane::Modules::Ads {

class IRewardedCallback {
 public:
  virtual ~IRewardedCallback() = default;
  virtual void RewardCallback(bool isSuccess, bool fromRewarded) = 0;
};

}  // namespace Corvane::Modules::Ads
