/*
 * Decides how a press of the spin button is paid for. OnClick first tries a free spin, then an ad
 * while ad-paid spins are allowed, and shows a toast when those are used up. Free and ad-paid
 * spins both end in RewardedFinished; no count changes here, and the settings' change events keep
 * the button's look up to date.
 */
#include "meta/roulette/ZavaruZuvudRewardedButton.h"

#include "commerce/offers/ExtraCoinsOfferDialogController.h"
#include "data/settings/GameSettings.h"
#include "foundation/localization/Localization.h"
#include "shell/dialogs/DialogsManager.h"

namespace Corvane::Dialogs::ZavaruZuvud {

namespace {
using Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud::ZavaruZuvudSettings;
ZavaruZuvudSettings& Roulette() { return Corvane::Models::Data::Settings::GameSettings::Instance().ZavaruZuvudSettings; }
constexpr float kToastSeconds = 2.0f;

// Without a localization controller the key itself is shown.
std::string Localized(const char* key) {
  auto* localization = Extensions::Localization::Localization::Instance();
  auto* controller = localization ? localization->Controller() : nullptr;
  return controller ? controller->Get(key) : std::string(key);
}
}  // namespace

bool ZavaruZuvudRewardedButton::IsUseAvailable() const { return Roulette().AreRewardedSpinsAllowed(); }

bool ZavaruZuvudRewardedButton::IsAlternativeFreeUseAvailable() const { return Roulette().SpinsCount() > 0; }

bool ZavaruZuvudRewardedButton::IsAvailableNow() const {
  // Whether an ad can be shown is asked at the click, where a missing one is reported.
  return IsAlternativeFreeUseAvailable() || IsUseAvailable();
}

void ZavaruZuvudRewardedButton::OnEnable() {
  // Changes made while the button was disabled were not heard, so the view is refreshed on
  // enabling.
  UpdateView();
  spinsChanged_ = ZavaruZuvudSettings::SpinsCountChanged.Add([this] { UpdateView(); });
  rewardedChanged_ = ZavaruZuvudSettings::RewardedSpinsCountChanged.Add([this] { UpdateView(); });
}

void ZavaruZuvudRewardedButton::OnDisable() {
  // The events belong to the settings class and their handlers hold this, so they are let go while
  // the button is disabled.
  spinsChanged_.Reset();
  rewardedChanged_.Reset();
}

void ZavaruZuvudRewardedButton::UpdateView() {
  const bool free = IsAlternativeFreeUseAvailable();
  if (auto* icon = rewardedIcon.Get()) icon->SetActive(!free);
  if (auto* image = buttonImage.Get()) image->SetColor(free ? buttonFreeColor : buttonRewardedColor);
  const std::string text = Localized(free ? kFreeSpinKey : kRewardedSpinKey);
  for (auto& label : buttonLabels)
    if (auto* l = label.Get()) l->SetText(text);
  if (auto* b = button.Get()) b->interactable = IsAvailableNow();
}

void ZavaruZuvudRewardedButton::OnClick() {
  if (TryMakeFreeSpin()) return;
  SetCallback(this);
  if (IsUseAvailable() && OnClickResult()) return;
  // Only used-up ad spins lead to this toast; a false OnClickResult with spins left shows nothing
  // from here.
  if (!IsUseAvailable()) DialogsManager::Instance()->ShowNotification(Localized(kNoAttemptsKey), kToastSeconds);
}

bool ZavaruZuvudRewardedButton::TryMakeFreeSpin() {
  // This announces the spin without taking it; the count is lowered by SpinSpent in the settings.
  if (!GetGameObject().ActiveInHierarchy() || !IsAlternativeFreeUseAvailable()) return false;
  RewardedFinished.Raise(false);
  SetEnabled(true);
  return true;
}

void ZavaruZuvudRewardedButton::RewardCallback(bool isSuccess, bool fromRewarded) {
  // The extra-coins offer pays its own ad rewards while it is up.
  if (!isSuccess || DialogsManager::Instance()->IsActiveDialog<ExtraCoinsOfferDialogController>()) return;
  RewardedFinished.Raise(fromRewarded);
  SetEnabled(true);
  UpdateView();
}

}  // namespace Corvane::Dialogs::ZavaruZuvud
