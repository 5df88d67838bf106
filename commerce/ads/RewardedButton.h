#pragma once
// A button that pays with a rewarded video of its placement. A click reports its
// state ("ready", "no_advertise" or "no_internet") and asks for the video; the outcome
// reaches the callback object, when it is still set then.
//
// The click and its state, and a video watched to the end, are reported to analytics.
// Least form: the video comes from the ads manager's rewarded provider; the button's
// look and its availability events come with the ads.
#include <string>

#include "commerce/ads/IRewardedCallback.h"
#include "engine/Component.h"

namespace Corvane::Modules::Ads {

class RewardedButton : public kiln::Component {
 public:
  // Scene data.
  std::string placement;

  void SetCallback(IRewardedCallback* callback) { callback_ = callback; }
  IRewardedCallback* Callback() const { return callback_; }
  // True when the video was asked for.
  bool OnClickResult();

 protected:
  void OnDestroy() override { callback_ = nullptr; }

 private:
  IRewardedCallback* callback_ = nullptr;  // not owned; cleared by its owner
};

}  // namespace Corvane::Modules::Ads
