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
  _isLocked = false;
  _rewardFinished = false;
  if (auto* button = rewardedButton.Get()) button->SetCallback(this);
  if (!_bundleForRejectionDialog) {
    Corvane::Modules::Shop::StoreBundleItem bundle;
    bundle.Id = Corvane::Modules::Ads::AdConst::RewardedExtraWords;
    bundle.DescriptionPayment.RewardedPayment.RewardedCount = 1;
    bundle.Containers.push_back({"Coins", 0});
    _bundleForRejectionDialog = std::move(bundle);
  }
  _bundleForRejectionDialog->Containers[0].Amount = Counter();
  auto* localization = Extensions::Localization::Localization::Instance();
  if (auto* controller = localization ? localization->Controller() : nullptr)
    languageChange_ = controller->AddOnLanguageChange([this] { UpdateViews(); });
}

void ExtraWordsDialogController::OnReleasePoolItem() {
  ReceiveCoins.Clear();
  RewardedFinished.Clear();
  pulse_.Kill();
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
  if (kiln::GameObject* doubling = rewardedButtonObject.Get())
    doubling->SetActive(Counter() >= GameSettings::Instance().ExtraWordsSettings.MinimumAmountWordsToDouble);
}

void ExtraWordsDialogController::UpdateViews() {
  const int counter = Counter();
  if (auto* amount = coinsAmountText.Get()) amount->SetText("+" + std::to_string(counter));
  if (auto* collect = collectCoinsButtonText.Get()) collect->SetKey(counter > 0 ? GetKey : CloseKey);
}

void ExtraWordsDialogController::OnRewardedClick() {
  if (_isLocked) return;
  auto* button = rewardedButton.Get();
  _isLocked = button && button->OnClickResult();
}

void ExtraWordsDialogController::RewardCallback(bool isSuccess, bool) {
  if (isSuccess)
    OnRewardedFinished();
  else
    _isLocked = false;
}

void ExtraWordsDialogController::OnRewardedFinished() {
  if (_rewardFinished) return;
  _rewardFinished = true;
  _isLocked = true;
  RewardedFinished.Raise();
  kiln::Ref<ExtraWordsDialogController> self = this;
  pulse_ = kiln::Tweening::NewSequence();
  if (kiln::Transform* panel = coinsAmountPanel.Get()) pulse_.Append(kiln::DoScale(*panel, PulseScale, PulseSeconds));
  else pulse_.AppendInterval(PulseSeconds);
  pulse_.AppendCallback([self] {
    if (auto* dialog = self.Get()) dialog->UpdateViews();
  });
  if (kiln::Transform* panel = coinsAmountPanel.Get()) pulse_.Append(kiln::DoScale(*panel, 1.0f, PulseSeconds));
  else pulse_.AppendInterval(PulseSeconds);
  pulse_.AppendInterval(PulseSeconds);
  pulse_.AppendCallback([self] {
    if (auto* dialog = self.Get()) dialog->PayOut();
  });
}

void ExtraWordsDialogController::OnGetClick() {
  if (_isLocked) return;
  _isLocked = true;
  if (!_rewardFinished && Counter() > 0 && _bundleForRejectionDialog) {
    kiln::Ref<ExtraWordsDialogController> self = this;
    BaseDialogController* confirmation = nullptr;
    const bool opened = GameSettings::Instance().ConfirmationDialogSettings.TryShowRejectionConfirmationDialog(
        Corvane::Modules::Offers::RejectionDialogType::ExtraWords, *_bundleForRejectionDialog,
        [self](bool) {
          if (auto* dialog = self.Get()) dialog->OnRewardedFinished();
        },
        [self] {
          if (auto* dialog = self.Get()) dialog->PayOut();
        },
        confirmation);
    if (opened && confirmation) {
      auto* button = rewardedButton.Get();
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
  _isLocked = true;
  kiln::Ref<ExtraWordsDialogController> self = this;
  auto done = [self] {
    if (auto* dialog = self.Get()) {
      kiln::Log::Info("[ExtraWordsDialogController] paid out");
      dialog->_isLocked = false;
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

bool ExtraWordsDialogController::CanCloseDialog() const { return !_isLocked; }

}  // namespace Corvane::Dialogs
