#pragma once
// The shop's rewarded button: it pays a bundle with rewarded ads and tells its
// callback the outcome.
//
// Least form until the ads arrive: it keeps the bundle and its label key, shows the
// label, and a tap logs the request; no ad plays, so the callback is told nothing.
#include <optional>
#include <string>

#include "commerce/ads/IRewardedCallback.h"
#include "commerce/store/StoreBundleItem.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"

namespace Corvane::Views::Shop {

class ShopRewardedButton : public kiln::Component {
 public:
  // Scene fields.
  kiln::Ref<kiln::Button> button;
  kiln::Ref<kiln::RichTextLabel> label;
  // Not kept alive; the owner points it elsewhere or clears it.
  Corvane::Modules::Ads::IRewardedCallback* rewardedCallback = nullptr;

  void Init(const Corvane::Modules::Shop::StoreBundleItem& bundle, const std::string& labelKey);
  void OnClick();

  const std::optional<Corvane::Modules::Shop::StoreBundleItem>& Bundle() const { return bundle_; }
  const std::string& LabelKey() const { return labelKey_; }

 protected:
  void Awake() override;

 private:
  std::optional<Corvane::Modules::Shop::StoreBundleItem> bundle_;
  std::string labelKey_;
  kiln::Subscription click_;
};

}  // namespace Corvane::Views::Shop
