#pragma once
// The local rewarded-video provider: always loaded; a show records the placement and
// answers on the main thread after the call, with success unless told to fail.
#include <string>
#include <vector>

#include "sdk/ads/IRewardedProvider.h"

namespace Ads {

class LocalRewardedProvider : public IRewardedProvider {
 public:
  bool IsLoaded() const override { return loaded_; }
  void Show(IAdPlacement* placement, std::function<void(bool isSuccess)> onFinished) override;

  void SetLoaded(bool loaded) { loaded_ = loaded; }
  // The next videos end without a reward (the player skipped them).
  void FailWith(bool fail) { fail_ = fail; }
  const std::vector<std::string>& Shown() const { return shown_; }

 private:
  bool loaded_ = true;
  bool fail_ = false;
  std::vector<std::string> shown_;
};

}  // namespace Ads
