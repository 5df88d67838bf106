/*
 * Shows the extra-word counter as a coin amount and uses a lock to keep the video, the doubling
 * pulse and the pay-out from overlapping. A successful video reaches OnRewardedFinished, which
 * raises RewardedFinished, pulses the amount and ends in PayOut. Collecting goes to PayOut
 * directly or first offers a confirmation dialog, whose outcomes lead into the same two methods.
 * The callback that PayOut hands to its listeners is what unlocks and closes the dialog.
 */
#include "game/dialogs/ExtraWordsDialogController.h"

#include <string>

#include "commerce/ads/AdConst.h"
#include "data/PlayerInventory.h"
#include "data/settings/GameSettings.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "foundation/localization/Localization.h"

namespace Corvane::Dialogs {

using Corvane::Models::Data::PlayerInventory;
using Corvane::Models::Data::Settings::GameSettings;

namespace {
int Counter() { return PlayerInventory::Instance().ExtraWordsCount(); }
}  // namespace

void ExtraWordsDialogController::OnInitializePoolItem() {
  isLocked_ = false;
  rewardFinished_ = false;
  if (auto* button = rewardedButton.Get()) button->SetCallback(this);
  // Built once for the life of the dialog object; later openings only refresh the coin amount from
  // the current counter.
  if (!bundleForRejectionDialog_) {
    Corvane::Modules::Shop::StoreBundleItem bundle;
    bundle.Id = Corvane::Modules::Ads::AdConst::kRewardedExtraWords;
    bundle.DescriptionPayment.RewardedPayment.RewardedCount = 1;
    bundle.Containers.push_back({"Coins", 0});
    bundleForRejectionDialog_ = std::move(bundle);
  }
  bundleForRejectionDialog_->Containers[0].Amount = Counter();
  auto* localization = Extensions::Localization::Localization::Instance();
  if (auto* controller = localization ? localization->Controller() : nullptr)
    languageChange_ = controller->AddOnLanguageChange([this] { UpdateViews(); });
}

void ExtraWordsDialogController::OnReleasePoolItem() {
  ReceiveCoins.Clear();
  RewardedFinished.Clear();
  pulse_.Kill();
  // A pulse killed half-way could leave the panel enlarged, so its scale is put back for the next
  // opening.
  if (kiln::Transform* panel = coinsAmountPanel.Get()) panel->SetLocalScale({1, 1, 1});
  languageChange_.Reset();
}

void ExtraWordsDialogController::OnDestroy() {
  pulse_.Kill();
  if (auto* button = rewardedButton.Get())
    if (button->Callback() == this) button->SetCallback(nullptr);
}

void ExtraWordsDialogController::OnShowDialog() {
  UpdateViews();
  // With a minimum of 10, a counter of 9 hides the doubling button and a counter of 10 shows it.
  if (kiln::GameObject* doubling = rewardedButtonObject.Get())
    doubling->SetActive(Counter() >= GameSettings::Instance().ExtraWordsSettings.MinimumAmountWordsToDouble);
}

void ExtraWordsDialogController::UpdateViews() {
  const int counter = Counter();
  if (auto* amount = coinsAmountText.Get()) amount->SetText("+" + std::to_string(counter));
  if (auto* collect = collectCoinsButtonText.Get()) collect->SetKey(counter > 0 ? GetKey : kCloseKey);
}

void ExtraWordsDialogController::OnRewardedClick() {
  if (isLocked_) return;
  auto* button = rewardedButton.Get();
  // A missing button or a false result leaves the dialog unlocked. After a true result the lock
  // holds until RewardCallback reports a failure or the pay-out finishes.
  isLocked_ = button && button->OnClickResult();
}

void ExtraWordsDialogController::RewardCallback(bool isSuccess, bool) {
  if (isSuccess)
    OnRewardedFinished();
  else
    isLocked_ = false;
}

void ExtraWordsDialogController::OnRewardedFinished() {
  // Both the video and the confirmation dialog can lead here, and the flag lets only the first of
  // them raise RewardedFinished.
  if (rewardFinished_) return;
  rewardFinished_ = true;
  isLocked_ = true;
  RewardedFinished.Raise();
  kiln::Ref<ExtraWordsDialogController> self = this;
  // The pulse takes 0.3 s up, 0.3 s down and 0.3 s of rest, so PayOut runs after 0.9 s. The amount
  // is read again at the peak, after the RewardedFinished listeners have been called. Without a
  // panel, equal intervals keep this timing.
  pulse_ = kiln::Tweening::NewSequence();
  if (kiln::Transform* panel = coinsAmountPanel.Get()) pulse_.Append(kiln::DoScale(*panel, kPulseScale, kPulseSeconds));
  else pulse_.AppendInterval(kPulseSeconds);
  pulse_.AppendCallback([self] {
    if (auto* dialog = self.Get()) dialog->UpdateViews();
  });
  if (kiln::Transform* panel = coinsAmountPanel.Get()) pulse_.Append(kiln::DoScale(*panel, 1.0f, kPulseSeconds));
  else pulse_.AppendInterval(kPulseSeconds);
  pulse_.AppendInterval(kPulseSeconds);
  pulse_.AppendCallback([self] {
    if (auto* dialog = self.Get()) dialog->PayOut();
  });
}

void ExtraWordsDialogController::OnGetClick() {
  if (isLocked_) return;
  isLocked_ = true;
  // The offer is made only while the doubling is unused and there is something to double; if it
  // does not open, the coins are paid out at once.
  if (!rewardFinished_ && Counter() > 0 && bundleForRejectionDialog_) {
    kiln::Ref<ExtraWordsDialogController> self = this;
    BaseDialogController* confirmation = nullptr;
    const bool opened = GameSettings::Instance().ConfirmationDialogSettings.TryShowRejectionConfirmationDialog(
        Corvane::Modules::Offers::RejectionDialogType::ExtraWords, *bundleForRejectionDialog_,
        [self](bool) {
          if (auto* dialog = self.Get()) dialog->OnRewardedFinished();
        },
        [self] {
          if (auto* dialog = self.Get()) dialog->PayOut();
        },
        confirmation);
    if (opened && confirmation) {
      auto* button = rewardedButton.Get();
      // This dialog stops listening to the button while the confirmation is open and is set again
      // as its callback when that one closes, provided both still exist.
      if (button) button->SetCallback(nullptr);
      kiln::Ref<Corvane::Modules::Ads::RewardedButton> buttonRef = button;
      confirmation->KeepUntilReleased(confirmation->OnClose.Add([self, buttonRef](BaseDialogController*) {
        if (auto* b = buttonRef.Get())
          if (auto* dialog = self.Get()) b->SetCallback(dialog);
      }));
      return;
    }
  }
  PayOut();
}

void ExtraWordsDialogController::PayOut() {
  // Set here as well, because the pulse and the confirmation enter without passing through
  // OnGetClick.
  isLocked_ = true;
  kiln::Ref<ExtraWordsDialogController> self = this;
  auto done = [self] {
    if (auto* dialog = self.Get()) {
      kiln::Log::Info("[ExtraWordsDialogController] paid out");
      // Must come before CloseDialog, since CanCloseDialog refuses while the lock is set.
      dialog->isLocked_ = false;
      dialog->CloseDialog();
    }
  };
  if (ReceiveCoins.Count() == 0) {
    // Nobody pays the coins out: the dialog still finishes.
    done();
    return;
  }
  ReceiveCoins.Raise(coinsIcon.Get(), done);
}

bool ExtraWordsDialogController::CanCloseDialog() const { return !isLocked_; }

}  // namespace Corvane::Dialogs
