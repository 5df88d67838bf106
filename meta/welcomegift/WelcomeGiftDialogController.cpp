/*
 * Decides when the welcome gift may be offered and grants its coins when the dialog closes.
 * Showing the dialog arms the grant, closing it runs HandOut, and both the label and the grant
 * read the amount from the current settings.
 */
#include "meta/welcomegift/WelcomeGiftDialogController.h"

#include <string>

#include "data/PlayerGameProgress.h"
#include "data/settings/GameSettings.h"
#include "meta/rewards/CoinsGift.h"
#include "shell/dialogs/DialogsHelper.h"

namespace Corvane::Dialogs {

namespace {
const Corvane::Models::Data::Settings::WelcomeGift::WelcomeGiftSettings& Settings() {
  return Corvane::Models::Data::Settings::GameSettings::Instance().WelcomeGiftSettings;
}
}  // namespace

bool WelcomeGiftDialogController::IsDialogAvailable() {
  // With Level 5, an unlocked level of 4 stops here. This test precedes the after-restart one,
  // which would otherwise stamp its session too early.
  if (Corvane::Models::Data::PlayerGameProgress::Instance().UnlockedLevelId() < Settings().Level) return false;
  if (!Settings().AfterRestart) return true;
  return DialogsHelper::IsDialogShownAfterRestart(DialogType::WelcomeGift);
}

void WelcomeGiftDialogController::OnShowDialog() {
  handedOut_ = false;
  if (kiln::RichTextLabel* label = coinsAmountText.Get()) label->SetText(std::to_string(Settings().Coins));
}

void WelcomeGiftDialogController::OnCloseDialog() { HandOut(); }

void WelcomeGiftDialogController::HandOut() {
  // The member stops a repeat within one showing; the stored flag stops one across showings and
  // restarts.
  if (handedOut_ || DialogsHelper::IsDialogShown(DialogType::WelcomeGift)) return;
  handedOut_ = true;
  const int coins = Settings().Coins;
  DialogsHelper::SetDialogShown(DialogType::WelcomeGift, true);
  Corvane::Modules::Rewards::CoinsGift::HandOut(coins, coinsIcon.Get(),
                                                Corvane::Modules::Analytics::AnalyticsController::ResourceId::WelcomeGift);
}

}  // namespace Corvane::Dialogs
