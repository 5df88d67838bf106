#pragma once
// The piggy bank: how full it is, where it can first be opened, and the price of the
// opening. Below the minimum the button only closes the dialog; from the minimum on it
// buys the running cycle's bundle, or, when that bundle is paid by ads, the rewarded
// button plays the ads. The price shown, the bundle bought and the bundle granted are
// the same one: the bundle frozen when the cycle started. A failed purchase or ad
// leaves the piggy bank and the dialog as they were. The dialog closes itself when
// the cycle's active window ends while it is open.
#include <memory>

#include "commerce/ads/IRewardedCallback.h"
#include "commerce/shop/ShopRewardedButton.h"
#include "commerce/store/PurchasesCallback.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/media/SkeletonGraphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "foundation/localization/LocalizedComponent.h"
#include "shell/Timer.h"
#include "shell/TimerTextView.h"
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class PiggyBankDialogController : public BaseDialogController, public Corvane::Modules::Ads::IRewardedCallback {
 public:
  static constexpr const char* kPiggyEmptyRigwellKey = "dialog_empty_idle";
  static constexpr const char* kPiggyFullRigwellKey = "dialog_piggy_full_idle";
  static constexpr const char* kTimerId = "PiggyBankDialogTimer";
  static constexpr const char* kMessageEmptyKey = "Dialog.PiggyBank.Message_Empty";
  static constexpr const char* kMessageAvailableKey = "Dialog.PiggyBank.Message_Available";
  static constexpr const char* kMessageFullKey = "Dialog.PiggyBank.Message_Full";
  static constexpr const char* kOpenEmptyKey = "Dialog.PiggyBank.Open.Empty";
  static constexpr const char* kOpenKey = "Dialog.PiggyBank.Open";

  // Template fields.
  kiln::Ref<kiln::SkeletonGraphic> piggyRigwell;
  kiln::Ref<kiln::RectTransform> panelCoins;
  kiln::Ref<kiln::RichTextLabel> coinsAmountText;
  kiln::Vector2 emptyCoinsPosition;
  kiln::Vector2 fullCoinsPosition;
  kiln::Ref<kiln::RichTextLabel> minCoinsToOpenText;
  kiln::Ref<kiln::RichTextLabel> maxCoinsToOpenText;
  kiln::Ref<Extensions::Localization::LocalizedComponent> messageText;
  kiln::Ref<Extensions::Localization::LocalizedComponent> openButtonText;
  kiln::Ref<kiln::Slider> progressImage;
  kiln::Ref<Corvane::Modules::Timer::TimerTextView> timerText;
  kiln::Ref<kiln::RectTransform> coinsRangeRect;
  kiln::Ref<kiln::RectTransform> minCoinsTransform;
  kiln::Ref<Corvane::Views::Shop::ShopRewardedButton> shopRewardedButton;
  kiln::Ref<kiln::GameObject> confirmButton;

  DialogType GetDialogType() const override { return DialogType::PiggyBank; }

  void UpdateViews();
  // Bound to the confirm button.
  void OnBuy();
  // The rewarded button's outcome.
  void RewardCallback(bool isSuccess, bool fromRewarded) override;

 protected:
  void OnInitializePoolItem() override;
  void OnReleasePoolItem() override;
  void OnShowDialog() override;

 private:
  void OnTimer(long long seconds);
  // The before-granting action of an opening: the collected coins fly to the counter
  // and the dialog closes.
  Corvane::Modules::Purchases::PurchasesCallback OpeningCallback(int coins);

  std::shared_ptr<Corvane::Modules::Timer::Timer> timer_;
  kiln::Subscription timerCallback_, coinsChanged_;
};

}  // namespace Corvane::Dialogs
