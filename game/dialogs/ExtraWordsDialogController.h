#pragma once
// The extra words' coins: one coin per extra word found, doubled once per opening by
// a rewarded video when enough words are collected, paid out through the game
// screen's coin flight. While a pay-out or a video runs the dialog is locked: it
// refuses to close and ignores further taps. A pay-out nobody listens to still
// finishes and closes the dialog.
#include <functional>
#include <optional>

#include "commerce/ads/IRewardedCallback.h"
#include "commerce/ads/RewardedButton.h"
#include "commerce/store/StoreBundleItem.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RichTextLabel.h"
#include "foundation/localization/LocalizedComponent.h"
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class ExtraWordsDialogController : public BaseDialogController, public Corvane::Modules::Ads::IRewardedCallback {
 public:
  static constexpr const char* GetKey = "Dialog.ExtraWords.Get";
  static constexpr const char* kCloseKey = "Dialog.ExtraWords.Close";
  static constexpr float kPulseScale = 1.3f;
  static constexpr float kPulseSeconds = 0.3f;

  // Template data.
  kiln::Ref<Corvane::Modules::Ads::RewardedButton> rewardedButton;
  kiln::Ref<kiln::GameObject> rewardedButtonObject;
  kiln::Ref<kiln::Transform> coinsAmountPanel;
  kiln::Ref<kiln::RichTextLabel> coinsAmountText;
  kiln::Ref<kiln::Transform> coinsIcon;
  kiln::Ref<Extensions::Localization::LocalizedComponent> collectCoinsButtonText;
  // The template's buttons bound to OnRewardedClick and OnGetClick.
  kiln::SubscriptionBag sceneBindings;

  // The player collects the extra words' coins: where the coins fly from, and what
  // to call once they have landed.
  kiln::Event<kiln::Transform*, std::function<void()>> ReceiveCoins;
  // A rewarded video for doubling the extra words has finished.
  kiln::Event<> RewardedFinished;

  DialogType GetDialogType() const override { return DialogType::ExtraWords; }

  void RewardCallback(bool isSuccess, bool fromRewarded) override;

  // Bound in the template.
  void OnRewardedClick();
  void OnGetClick();

  void UpdateViews();
  bool IsLocked() const { return isLocked_; }
  bool RewardFinished() const { return rewardFinished_; }

 protected:
  void OnDestroy() override;

 private:
  void OnRewardedFinished();
  void PayOut();

  bool isLocked_ = false;
  bool rewardFinished_ = false;
  std::optional<Corvane::Modules::Shop::StoreBundleItem> bundleForRejectionDialog_;
  kiln::Subscription languageChange_;
  kiln::Sequence pulse_;
 protected:
  void OnInitializePoolItem() override;
  void OnReleasePoolItem() override;
  void OnShowDialog() override;
  // Refused while locked.
  bool CanCloseDialog() const override;
};

}  // namespace Corvane::Dialogs
