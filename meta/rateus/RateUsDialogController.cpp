/*
 * Decides whether the rate-us prompt may be offered and records what the player did with it. Two
 * stored preferences carry the state: a flag set by rating, which ends the offers, and a delay
 * date moved by each closing. Both button handlers finish with CloseDialog, so one tap can report
 * its own action and then "Close".
 */
#include "meta/rateus/RateUsDialogController.h"

#include "analytics/AnalyticsController.h"
#include "data/PlayerGameProgress.h"
#include "data/PlayerPrefsKeys.h"
#include "data/settings/GameSettings.h"
#include "engine/DateTime.h"
#include "engine/PlayerPrefs.h"
#include "foundation/PlayerPrefsExtensions.h"
#include "foundation/UriHelper.h"

namespace Corvane::Dialogs {

namespace {
using Keys = Corvane::Models::Data::PlayerPrefsKeys;
using Action = Corvane::Modules::Analytics::AnalyticsController::RateUsDialogAction;

const Corvane::Models::Data::Settings::RateUs::RateUsSettings& Settings() {
  return Corvane::Models::Data::Settings::GameSettings::Instance().RateUsSettings;
}

void Report(Action action) { Corvane::Modules::Analytics::AnalyticsController::Instance()->TrackRateUsDialogAction(action); }

// Saved at once, so the wait holds even if the app is killed right after.
void HoldBack() {
  Corvane::Utils::PlayerPrefsExtensions::SetDateTime(Keys::kDelayRateUsPropertyBinary,
                                                     kiln::DateTime::UtcNow().AddHours(Settings().LateTimeHour));
  kiln::PlayerPrefs::Save();
}
}  // namespace

bool RateUsDialogController::IsDialogAvailable() {
  if (Corvane::Models::Data::PlayerGameProgress::Instance().UnlockedLevelId() < Settings().OpenLevel) return false;
  if (kiln::PlayerPrefs::GetInt(Keys::kIsRateUsShownProperty, 0) > 0) return false;
  // A player who was never held back has no stored date; MinValue lies before now, so the prompt
  // is allowed.
  const kiln::DateTime delay =
      Corvane::Utils::PlayerPrefsExtensions::GetDateTime(Keys::kDelayRateUsPropertyBinary, kiln::DateTime::MinValue());
  return !(kiln::DateTime::UtcNow() < delay);
}

void RateUsDialogController::OnShowDialog() {
  if (kiln::SkeletonGraphic* icon = iconSkeletonGraphic.Get()) {
    // AddAnimation queues behind whatever track 0 still plays, so the tracks are cleared first.
    icon->GetAnimationState().ClearTracks();
    icon->GetAnimationState().AddAnimation(0, kIdleAnimation, true, 0);
  }
  Report(Action::Show);
}

void RateUsDialogController::OnCloseDialog() {
  HoldBack();
  Report(Action::Close);
}

void RateUsDialogController::OnLaterClick() {
  if (!IsDialogOpen()) return;
  HoldBack();
  Report(Action::Later);
  CloseDialog();
}

void RateUsDialogController::OnRateClick() {
  if (!IsDialogOpen()) return;
  // The flag is written out before the store opens, because the app goes to the background then
  // and may not come back.
  kiln::PlayerPrefs::SetInt(Keys::kIsRateUsShownProperty, 1);
  kiln::PlayerPrefs::Save();
  Corvane::Utils::UriHelper::OpenStoreOrWebLink(Settings().StoreLink(), "RateUsDialogController");
  Report(Action::Rate);
  CloseDialog();
}

}  // namespace Corvane::Dialogs
