/*
 * Decides from the player's progress and the current time whether the daily level badge shows.
 */
#include "shell/gamenotifications/DailyLevelGameNotificationView.h"

#include "data/PlayerGameProgress.h"
#include "data/settings/GameSettings.h"
#include "engine/DateTime.h"

namespace Corvane::GameNotifications {

bool DailyLevelGameNotificationView::Visible() const {
  auto& progress = Corvane::Models::Data::PlayerGameProgress::Instance();
  // The unlock level itself counts: with an unlock level of 20, a player at 20 passes and one at
  // 19 does not.
  return progress.UnlockedLevelId() >= Corvane::Models::Data::Settings::GameSettings::Instance().DailyLevelSettings.UnlockLevelId &&
         progress.DailyLevelInfo().IsLevelAvailable(kiln::DateTime::Now().Ticks());
}

}  // namespace Corvane::GameNotifications
