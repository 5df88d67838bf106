/*
 * Runs the piggy bank dialog: it shows the saved coins against the minimum and maximum, and opens
 * the bank by purchase or by a rewarded ad. Initialization hooks up the timer, the coin count and
 * the rewarded button, and release unhooks them. Each coin change redraws the views. Both ways of
 * opening use the same bundle and the same callback, which flies the coins and closes the dialog.
 */
#include "meta/piggybank/PiggyBankDialogController.h"

#include <algorithm>
#include <string>

#include "commerce/store/PurchasesHelper.h"
#include "data/PlayerInventory.h"
#include "data/settings/GameSettings.h"
#include "shell/TimerController.h"
#include "meta/MetaSound.h"
#include "shell/effects/collect/CollectItemsVfxManager.h"

namespace Corvane::Dialogs {

namespace {
using Corvane::Audio::AudioActionType;
using Corvane::Models::Data::PlayerInventory;
using Corvane::Modules::Purchases::PurchasesHelper;

Corvane::Models::Data::Settings::Events::PiggyBank::PiggyBankGameEventSettings& Settings() {
  return Corvane::Models::Data::Settings::GameSettings::Instance().PiggyBankGameEventSettings;
}

void SetActive(const kiln::Ref<kiln::GameObject>& object, bool active) {
  if (kiln::GameObject* o = object.Get()) o->SetActive(active);
}
}  // namespace

void PiggyBankDialogController::OnInitializePoolItem() {
  using Corvane::Modules::Timer::TimerController;
  // This lambda and the coin one below capture a bare this, so OnReleasePoolItem has to drop their
  // handles before the dialog goes back to the pool.
  timer_ = TimerController::Instance()->PlayTimer(
      kTimerId, Settings().ActiveTime(), [this](long long seconds) { OnTimer(seconds); }, false, timerCallback_);
  coinsChanged_ = PlayerInventory::Instance().PiggyBankCoinsCountChanged.Add([this] { UpdateViews(); });
  if (auto* rewarded = shopRewardedButton.Get()) rewarded->rewardedCallback = this;
}

void PiggyBankDialogController::OnReleasePoolItem() {
  coinsChanged_.Reset();
  timerCallback_.Reset();
  timer_.reset();
  if (auto* rewarded = shopRewardedButton.Get()) rewarded->rewardedCallback = nullptr;
}

void PiggyBankDialogController::OnShowDialog() { UpdateViews(); }

// Runs with the seconds left. At zero the dialog closes itself, and the open check keeps it from
// closing twice.
void PiggyBankDialogController::OnTimer(long long seconds) {
  if (seconds <= 0) {
    if (IsDialogOpen()) CloseDialog();
    return;
  }
  if (auto* view = timerText.Get()) view->UpdateTimer(seconds);
}

void PiggyBankDialogController::UpdateViews() {
  auto& settings = Settings();
  const int coins = PlayerInventory::Instance().PiggyBankCoinsCount();
  const int min = settings.MinCoins();
  const int max = settings.MaxCoins();
  const auto bundle = settings.PaymentItemOfActivatedConfig();
  if (auto* rewarded = shopRewardedButton.Get()) rewarded->Init(bundle, "");
  if (auto* label = coinsAmountText.Get()) label->SetText(std::to_string(coins));
  if (auto* label = minCoinsToOpenText.Get()) label->SetText(std::to_string(min));
  if (auto* label = maxCoinsToOpenText.Get()) label->SetText(std::to_string(max));
  // Where the minimum sits along the bar: min 500 of max 2000 gives 0.25, so on a 400 wide range
  // the marker stands at x 100. The clamp keeps it on the bar if min exceeds max.
  const float share = max > 0 ? std::clamp(static_cast<float>(min) / max, 0.0f, 1.0f) : 0.0f;
  if (auto* marker = minCoinsTransform.Get(); marker && coinsRangeRect.Get())
    marker->SetAnchoredPosition({coinsRangeRect.Get()->GetRect().width * share, 0});
  if (auto* slider = progressImage.Get()) slider->SetValue(max > 0 ? static_cast<float>(coins) / max : 0.0f);

  const bool adPaid = bundle.DescriptionPayment.RewardedPayment.RewardedCount > 0;
  // With min 500 and max 1000, 499 coins read as empty, 500 to 999 as available and 1000 as full.
  // Below the minimum the confirm button stays on even for an ad-paid bundle, because OnBuy then
  // merely closes the dialog.
  if (coins < min) {
    if (auto* message = messageText.Get()) message->SetKeyFormat(kMessageEmptyKey, {min});
    if (auto* open = openButtonText.Get()) open->SetKey(kOpenEmptyKey);
    SetActive(confirmButton, true);
    if (auto* rewarded = shopRewardedButton.Get()) rewarded->GetGameObject().SetActive(false);
  } else {
    if (auto* message = messageText.Get()) message->SetKey(coins < max ? kMessageAvailableKey : kMessageFullKey);
    if (auto* open = openButtonText.Get()) open->SetKeyFormat(kOpenKey, {bundle.DescriptionPayment.CurrentPayment.Price});
    SetActive(confirmButton, !adPaid);
    if (auto* rewarded = shopRewardedButton.Get()) rewarded->GetGameObject().SetActive(adPaid);
  }

  // The settings decide when the pig looks full, so this may differ from the coins < max test that
  // picks the message.
  const bool full = settings.IsShowFullAnimation(coins);
  if (auto* panel = panelCoins.Get()) panel->SetAnchoredPosition(full ? fullCoinsPosition : emptyCoinsPosition);
  if (auto* piggy = piggyRigwell.Get(); piggy && piggy->IsValid()) {
    piggy->GetAnimationState().ClearTracks();
    piggy->GetAnimationState().SetAnimation(0, full ? kPiggyFullRigwellKey : kPiggyEmptyRigwellKey, true);
  }
}

// The coin amount is copied in when the opening starts, so the effect shows that number even if
// the inventory has changed by the time of the award. The Ref lets the callback do nothing when
// the dialog is gone.
Corvane::Modules::Purchases::PurchasesCallback PiggyBankDialogController::OpeningCallback(int coins) {
  Corvane::Modules::Purchases::PurchasesCallback callback;
  kiln::Ref<PiggyBankDialogController> self = this;
  callback.BeforeAwardingCallback = [self, coins](bool success) {
    PiggyBankDialogController* dialog = self.Get();
    if (!success || !dialog) return;
    kiln::Vector3 from = dialog->piggyRigwell.Get() ? dialog->piggyRigwell.Get()->GetTransform().Position()
                                                    : dialog->GetTransform().Position();
    Corvane::Views::VFX::Common::CollectItems::CollectItemsVfxManager::Instance().Show(
        Corvane::Models::PlayerItem::Coins, from, coins, Corvane::Views::VFX::VfxType::CollectItems, false, false);
    // The dialog may have closed during the purchase, for instance when the timer ran out.
    if (dialog->IsDialogOpen()) dialog->CloseDialog();
  };
  return callback;
}

void PiggyBankDialogController::OnBuy() {
  const int coins = PlayerInventory::Instance().PiggyBankCoinsCount();
  auto& settings = Settings();
  // Same limit as in UpdateViews: here the button carries the kOpenEmptyKey text and nothing is
  // bought.
  if (coins < settings.MinCoins()) {
    CloseDialog();
    Corvane::Meta::PlaySound(Corvane::Audio::AudioActionType::ChaptersClick);
    return;
  }
  // The cycle's own bundle: the one whose price the dialog shows.
  PurchasesHelper::BuyProductId(settings.PaymentItemOfActivatedConfig(), OpeningCallback(coins),
                                AudioActionType::ChaptersClick);
}

// The ad has already paid, so this goes straight to SuccessBuy instead of starting a purchase with
// BuyProductId. A failed ad leaves the dialog as it was.
void PiggyBankDialogController::RewardCallback(bool isSuccess, bool) {
  if (!isSuccess) return;
  const int coins = PlayerInventory::Instance().PiggyBankCoinsCount();
  PurchasesHelper::SuccessBuy(Settings().PaymentItemOfActivatedConfig(), OpeningCallback(coins), true);
}

}  // namespace Corvane::Dialogs
