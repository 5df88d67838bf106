#include "analytics/AnalyticsController.h"

#include "data/settings/GameSettings.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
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

void AnalyticsController::SetExtraWordsCount(int count) {
  SetUserProperty("rl_extra_words_count", std::to_string(count));
}

void AnalyticsController::TrackNotificationAuthorizeState(bool granted) {
  trackedEvents_.push_back({"TrackNotificationAuthorizeState", granted ? "true" : "false"});
}

void AnalyticsController::TrackOpenByLocalNotification(const std::string& notificationId) {
  trackedEvents_.push_back({"TrackOpenByLocalNotification", notificationId});
}

void AnalyticsController::TrackShowDialog(Corvane::Dialogs::DialogType dialogType) {
  trackedEvents_.push_back({"TrackShowDialog", kiln::EnumName(dialogType)});
}

void AnalyticsController::TrackNewInstall() { Track("TrackNewInstall", ""); }

void AnalyticsController::TrackRetention() { Track("TrackRetention", ""); }

void AnalyticsController::TrackABSegmentKeywords(const std::string& keywords) {
  Track("TrackABSegmentKeywords", keywords);
}

void AnalyticsController::SubscribeTrackAbSegment() {
  Track("SubscribeTrackAbSegment", "");
  abSegmentUpdate_ = Corvane::Models::Data::Settings::GameSettings::Instance().SystemSettings.OnUpdate.Add(
      [this] { TrackABSegmentKeywords(Corvane::Models::Data::Settings::GameSettings::Instance().SystemSettings.Keywords); });
}

void AnalyticsController::StopTrackLevelTime() { Track("StopTrackLevelTime", ""); }

void AnalyticsController::ContinueTrackLevelTime() { Track("ContinueTrackLevelTime", ""); }

void AnalyticsController::TrackScreen(Corvane::Screens::Screen screen) {
  Track("TrackScreen", kiln::Text::ToLower(kiln::EnumName(screen)));
}

void AnalyticsController::TrackShowMainPanel(Corvane::Screens::MainScreenPanel screenPanel) {
  Track("TrackShowMainPanel", kiln::EnumName(screenPanel));
}

void AnalyticsController::Track(std::string operation, std::string value) {
  kiln::Log::Info("[AnalyticsController] " + operation + (value.empty() ? "" : " " + value));
  trackedEvents_.push_back({std::move(operation), std::move(value)});
}

void AnalyticsController::TrackSelectWord(
    Corvane::Models::Data::LevelInfo::LevelType levelType, const std::string& word, int levelId,
    Corvane::Screens::Game::SelectWordResult result, const std::string& language,
    const std::vector<std::shared_ptr<Corvane::Screens::Game::Crossword::Mechanics::Base::BaseCrosswordMechanics>>&
        mechanics) {
  trackedEvents_.push_back({"TrackSelectWord", kiln::EnumName(levelType) + " " + std::to_string(levelId) + " " + word +
                                                   " " + kiln::EnumName(result) + " " + language + " " +
                                                   std::to_string(mechanics.size())});
}

void AnalyticsController::TrackStartLevel(
    Corvane::Models::Data::LevelInfo::LevelType levelType, const std::string& language, int levelId,
    const std::vector<std::shared_ptr<Corvane::Screens::Game::Crossword::Mechanics::Base::BaseCrosswordMechanics>>&
        mechanics,
    int coinsLeft, LevelInfoState state) {
  Track("TrackStartLevel", kiln::EnumName(levelType) + " " + std::to_string(levelId) + " " + language + " " +
                               std::to_string(mechanics.size()) + " " + std::to_string(coinsLeft) + " " +
                               kiln::EnumName(state));
}

void AnalyticsController::TrackLevelState(Corvane::Models::Data::LevelInfo::LevelType levelType,
                                          const std::string& language, int levelId, LevelInfoState state,
                                          const std::string& levelSource) {
  Track("TrackLevelState", kiln::EnumName(levelType) + " " + std::to_string(levelId) + " " + language + " " +
                               kiln::EnumName(state) + " " + levelSource);
}

void AnalyticsController::TrackSelectWordHintedCharacters(bool hadHintedCharacters) {
  kiln::PlayerPrefs::SetInt("_WordHaveHintedCharacters", hadHintedCharacters ? 1 : 0);
}

void AnalyticsController::SetUserProperty(const std::string& name, std::string value) {
  userProperties_[name] = std::move(value);
}

}  // namespace Corvane::Modules::Analytics
