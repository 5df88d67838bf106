#include "analytics/AnalyticsController.h"

#include "engine/Text.h"

namespace Corvane::Modules::Analytics {

using Corvane::Models::PlayerItem;

void AnalyticsController::SetCoinsAmount(int coins) { SetUserProperty("rl_coins", std::to_string(coins)); }

void AnalyticsController::SetHintCount(PlayerItem item, int amount) {
  if (item != PlayerItem::Lightning && item != PlayerItem::Wand && item != PlayerItem::Rocket) return;
  SetUserProperty("rl_hint_" + kiln::Text::ToLower(kiln::EnumName(item)), std::to_string(amount));
}

void AnalyticsController::SetPiggyBankCoins(int coins) {
  SetUserProperty("rl_piggy_bank_coins", std::to_string(coins));
}

void AnalyticsController::SetStarBoxStarsAmount(int stars) {
  SetUserProperty("rl_e_star_box_stars", std::to_string(stars));
}

void AnalyticsController::SetIsTestUserProperty(bool isTest) { SetUserProperty("is_test", isTest ? "true" : "false"); }

void AnalyticsController::TrackNotificationAuthorizeState(bool granted) {
  trackedEvents_.push_back({"TrackNotificationAuthorizeState", granted ? "true" : "false"});
}

void AnalyticsController::TrackOpenByLocalNotification(const std::string& notificationId) {
  trackedEvents_.push_back({"TrackOpenByLocalNotification", notificationId});
}

void AnalyticsController::TrackShowDialog(Corvane::Dialogs::DialogType dialogType) {
  trackedEvents_.push_back({"TrackShowDialog", kiln::EnumName(dialogType)});
}

void AnalyticsController::SetUserProperty(const std::string& name, std::string value) {
  userProperties_[name] = std::move(value);
}

}  // namespace Corvane::Modules::Analytics
