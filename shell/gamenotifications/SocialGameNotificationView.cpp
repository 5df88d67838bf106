/*
 * Shows the social badge from a set level and session on, until a flag in the player prefs says it
 * has been shown. A count pushed to the badge sets that flag through the base class's hook.
 */
#include "shell/gamenotifications/SocialGameNotificationView.h"

#include "data/PlayerGameProgress.h"
#include "data/settings/GameSettings.h"
#include "engine/PlayerPrefs.h"

namespace Corvane::GameNotifications {

using Corvane::Models::Data::Settings::GameSettings;

bool SocialGameNotificationView::IsSocialGameNotificationShown() {
  // A missing key reads as 0, so a new player counts as not having seen the badge.
  return kiln::PlayerPrefs::GetInt(kSocialNotificationParameterName, 0) > 0;
}

void SocialGameNotificationView::IsSocialGameNotificationShown(bool shown) {
  kiln::PlayerPrefs::SetInt(kSocialNotificationParameterName, shown ? 1 : 0);
  // Written out at once, so the flag does not depend on a later save.
  kiln::PlayerPrefs::Save();
}

bool SocialGameNotificationView::Visible() const {
  const auto& social = GameSettings::Instance().SocialSettings;
  return Corvane::Models::Data::PlayerGameProgress::Instance().UnlockedLevelId() >= social.NotificationMinLevel &&
         GameSettings::Instance().PlayerSystemSettings.SessionNumber() >= social.NotificationMinSession &&
         !IsSocialGameNotificationShown();
}

}  // namespace Corvane::GameNotifications
