#include "analytics/AnalyticsController.h"

#include <iterator>

#include "analytics/attribution/IntegerDateAttributeArray.h"
#include "analytics/segmentation/Segment.h"
#include "data/PlayerPrefsKeys.h"
#include "data/settings/GameSettings.h"
#include "engine/Random.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Text.h"

namespace Corvane::Modules::Analytics {

using Corvane::Models::PlayerItem;

namespace {

// Logs the attribution service's purchase-validation answers.
class ValidateReceiptLog : public AppsFlyerSDK::IAppsFlyerValidateReceipt {
 public:
  void DidFinishValidateReceipt(const std::string& result) override {
    kiln::Log::Info("[AnalyticsController] purchase validated: " + result);
  }
  void DidFinishValidateReceiptWithError(const std::string& error) override {
    kiln::Log::Warning("[AnalyticsController] purchase validation failed: " + error);
  }
};

}  // namespace

void AnalyticsController::Initialize() {
  validateReceipt_ = std::make_shared<ValidateReceiptLog>();
  aggregator_ = std::make_unique<AnalyticsAggregator>();
  aggregator_->Initialize();
}

void AnalyticsController::SetSegment(const std::string& segments) {
  SetUserProperty("rl_fb_segment_keywords", segments);
}

void AnalyticsController::SetCoinsAmount(int coins) { SetUserProperty("rl_coins", coins); }

void AnalyticsController::SetHintCount(PlayerItem item, int amount) {
  if (item != PlayerItem::Lightning && item != PlayerItem::Wand && item != PlayerItem::Rocket) return;
  SetUserProperty("rl_hint_" + kiln::Text::ToLower(kiln::EnumName(item)), amount);
}

void AnalyticsController::SetPiggyBankCoins(int coins) {
  SetUserProperty("rl_piggy_bank_coins", coins);
}

void AnalyticsController::SetStarBoxStarsAmount(int stars) {
  SetUserProperty("rl_e_star_box_stars", stars);
}

void AnalyticsController::SetIsTestUserProperty(bool isTest) { SetUserProperty("is_test", isTest); }

void AnalyticsController::SetExtraWordsCount(int count) {
  SetUserProperty("rl_extra_words_count", count);
}

void AnalyticsController::TrackNotificationAuthorizeState(bool granted) {
  trackedEvents_.push_back({"TrackNotificationAuthorizeState", granted ? "true" : "false"});
  aggregator_->TrackEvent("notif_aurhorize_state", "state", std::string(granted ? "true" : "false"));
}

void AnalyticsController::TrackOpenByLocalNotification(const std::string& notificationId) {
  trackedEvents_.push_back({"TrackOpenByLocalNotification", notificationId});
  aggregator_->TrackEvent("open_local_notif", "id", notificationId);
}

void AnalyticsController::TrackShowDialog(Corvane::Dialogs::DialogType dialogType) {
  trackedEvents_.push_back({"TrackShowDialog", kiln::EnumName(dialogType)});
  aggregator_->TrackEvent("show_dialog", "dialog", kiln::EnumName(dialogType));
}

void AnalyticsController::SetMusicOn(bool on) { SetUserProperty("rl_music_on", on); }

void AnalyticsController::SetSoundOn(bool on) { SetUserProperty("rl_sound_on", on); }

void AnalyticsController::SetSocialFriendsCount(int count) { SetUserProperty("rl_social_friends", count); }

void AnalyticsController::SetDailyLevelChestKey(int keys) { aggregator_->TrackPropertyCounter("rl_dl_total_chest_keys", keys); }

void AnalyticsController::SetDailyLevelCompletePotions(int count) { SetUserProperty("rl_dl_complete_potions", count); }

void AnalyticsController::SetPiggyBankOpened() { aggregator_->TrackPropertyCounter("rl_piggy_bank_opened", 1); }

void AnalyticsController::TrackNewInstall() {
  Track("TrackNewInstall", "");
  aggregator_->TrackEvent("new_install");
  TrackNewInstallSegment();
}

void AnalyticsController::TrackNewInstallSegment() {
  int segment = kiln::Random::Range(0, 10);
  aggregator_->TrackEvent("new_install_" + std::to_string(segment));
  SetUserProperty("lr_ab_segment", segment);
}

void AnalyticsController::TrackRetention() { Track("TrackRetention", ""); }

void AnalyticsController::TrackABSegmentKeywords(const std::string& keywords) {
  Track("TrackABSegmentKeywords", keywords);
  using Corvane::Models::Data::PlayerPrefsKeys;
  if (!keywords.empty() && keywords != kiln::PlayerPrefs::GetString(PlayerPrefsKeys::kAbSegmentKeywords, "")) {
    kiln::PlayerPrefs::SetString(PlayerPrefsKeys::kAbSegmentKeywords, keywords);
    kiln::PlayerPrefs::Save();
    aggregator_->TrackEvent("ab_seg_" + keywords);
  }
  SetUserProperty("rl_ab_segment_keywords", keywords);
}

void AnalyticsController::SubscribeTrackAbSegment() {
  Track("SubscribeTrackAbSegment", "");
  abSegmentUpdate_ = Corvane::Models::Data::Settings::GameSettings::Instance().SystemSettings.OnUpdate.Add(
      [this] { TrackABSegmentKeywords(Corvane::Models::Data::Settings::GameSettings::Instance().SystemSettings.Keywords); });
}

void AnalyticsController::StopTrackLevelTime() { Track("StopTrackLevelTime", ""); }

void AnalyticsController::ContinueTrackLevelTime() { Track("ContinueTrackLevelTime", ""); }

void AnalyticsController::TrackScreen(Corvane::Screens::Screen screen) {
  std::string name = kiln::Text::ToLower(kiln::EnumName(screen));
  Track("TrackScreen", name);
  aggregator_->TrackEvent("screen_open_" + name);
}

void AnalyticsController::TrackShowMainPanel(Corvane::Screens::MainScreenPanel screenPanel) {
  Track("TrackShowMainPanel", kiln::EnumName(screenPanel));
  aggregator_->TrackEvent("show_main_panel", "main_panel", kiln::EnumName(screenPanel));
}

namespace {

std::string ResourceTypeName(AnalyticsController::ResourceType type) {
  static const char* const names[] = {"GamePlay", "Reward", "IAP"};
  auto index = static_cast<size_t>(type);
  return index < std::size(names) ? names[index] : std::to_string(index);
}

std::string ResourceIdName(AnalyticsController::ResourceId id) {
  static const char* const names[] = {"DailyBonus", "Didera", "ExtraWords", "Level", "Chapter",
                                      "StarBox", "Social", "CoinsWords", "DailyLevelPotion", "DailyLevelIngredient",
                                      "DailyLevelChest", "ExtraCoinsOffer", "WelcomeGift", "Quest", "Prediction"};
  auto index = static_cast<size_t>(id);
  return index < std::size(names) ? names[index] : std::to_string(index);
}

}  // namespace

void AnalyticsController::SetCurrentLevelId(int levelId) {
  Track("SetCurrentLevelId", std::to_string(levelId));
  SetUserProperty("rl_current_level_id", levelId);
}

void AnalyticsController::SetLanguage(const std::string& language) {
  Track("SetLanguage", language);
  SetUserProperty("rl_language", language);
}

void AnalyticsController::TrackLevelSpendCoins(int coins) { Track("TrackLevelSpendCoins", std::to_string(coins)); }

void AnalyticsController::TrackResourceSink(Corvane::Models::PlayerItem item, int amount, ResourceType type,
                                            ResourceId source) {
  Track("TrackResourceSink", kiln::EnumName(item) + " " + std::to_string(amount) + " " + ResourceTypeName(type) + " " + ResourceIdName(source));
}

void AnalyticsController::TrackResourceSource(Corvane::Models::PlayerItem item, int amount, ResourceType type,
                                              ResourceId source) {
  Track("TrackResourceSource",
        kiln::EnumName(item) + " " + std::to_string(amount) + " " + ResourceTypeName(type) + " " + ResourceIdName(source));
}

void AnalyticsController::TrackUseHintAdditional(int coinsLeft, int levelId, const std::string& language,
                                                 size_t mechanicsCount, const std::string& hintSource,
                                                 Corvane::Models::PlayerItem item) {
  Track("TrackUseHintAdditional", std::to_string(coinsLeft) + " " + std::to_string(levelId) + " " + language + " " +
                                      std::to_string(mechanicsCount) + " " + hintSource + " " + kiln::EnumName(item));
}

void AnalyticsController::TrackUseHint(Corvane::Models::Data::LevelInfo::LevelType levelType,
                                       const std::string& language, int levelId, Corvane::Models::PlayerItem item) {
  Track("TrackUseHint",
        kiln::EnumName(levelType) + " " + language + " " + std::to_string(levelId) + " " + kiln::EnumName(item));
}

void AnalyticsController::TrackDeadlockHintUse(Corvane::Models::Data::LevelInfo::LevelType levelType,
                                               Corvane::Models::PlayerItem item) {
  Track("TrackDeadlockHintUse", kiln::EnumName(levelType) + " " + kiln::EnumName(item));
}

void AnalyticsController::TrackDeadlockHelp(int levelId, DeadlockHelpReason reason) {
  Track("TrackDeadlockHelp", std::to_string(levelId) + (reason == DeadlockHelpReason::Timer ? " timer" : " mistakes"));
}

void AnalyticsController::TrackDeadlockHint(Corvane::Models::Data::LevelInfo::LevelType levelType, int levelId,
                                            const std::string& language, Corvane::Models::PlayerItem item) {
  Track("TrackDeadlockHint",
        kiln::EnumName(levelType) + " " + std::to_string(levelId) + " " + language + " " + kiln::EnumName(item));
}

void AnalyticsController::TrackOpenDictionary(Corvane::Models::Data::LevelInfo::LevelType levelType,
                                              const std::string& language, int levelId) {
  Track("TrackOpenDictionary", kiln::EnumName(levelType) + " " + language + " " + std::to_string(levelId));
}

void AnalyticsController::TrackStartConfiguredMechanics(
    Corvane::Screens::Game::Crossword::Mechanics::CrosswordMechanics mechanics, const std::string& language,
    int levelId) {
  Track("TrackStartConfiguredMechanics", kiln::EnumName(mechanics) + " " + language + " " + std::to_string(levelId));
}

void AnalyticsController::TrackConfiguredMechanicsOnFound(
    Corvane::Screens::Game::Crossword::Mechanics::CrosswordMechanics mechanics, bool byWord) {
  Track("TrackConfiguredMechanicsOnFound", kiln::EnumName(mechanics) + (byWord ? " true" : " false"));
}

void AnalyticsController::TrackDailyLevelCollectStars(int stars) {
  Track("TrackDailyLevelCollectStars", std::to_string(stars));
}

void AnalyticsController::TrackExtraWordsGetClick() { Track("TrackExtraWordsGetClick", ""); }

void AnalyticsController::TrackExtraWordsDoubleClick() { Track("TrackExtraWordsDoubleClick", ""); }

void AnalyticsController::TrackPrivacyPolicyClick() { Track("TrackPrivacyPolicyClick", ""); }

void AnalyticsController::TrackWordDescriptionClick(const std::string& language, const std::string& word) {
  Track("TrackWordDescriptionClick", language + " " + word);
}

void AnalyticsController::TrackLevelOpenDescriptionWords(const std::string& word) {
  Track("TrackLevelOpenDescriptionWords", word);
}

void AnalyticsController::TryTrackLevelTime(Corvane::Models::Data::LevelInfo::LevelType levelType, bool keepTracking) {
  Track("TryTrackLevelTime", kiln::EnumName(levelType) + (keepTracking ? " true" : " false"));
}

void AnalyticsController::TrackGameScreenOnBack() { Track("TrackGameScreenOnBack", ""); }

void AnalyticsController::TrackCompleteLevel(Corvane::Models::Data::LevelInfo::LevelType levelType,
                                             const std::string& language, int levelId, size_t mechanicsCount,
                                             int coins) {
  Track("TrackCompleteLevel", kiln::EnumName(levelType) + " " + language + " " + std::to_string(levelId) + " " +
                                  std::to_string(mechanicsCount) + " " + std::to_string(coins));
}

void AnalyticsController::TrackChapterComplete(int chapterId) {
  Track("TrackChapterComplete", std::to_string(chapterId));
}

void AnalyticsController::TrackPiggyBankOnMinValue() { Track("TrackPiggyBankOnMinValue", ""); }

void AnalyticsController::TrackPiggyBankOnMaxValue() { Track("TrackPiggyBankOnMaxValue", ""); }

void AnalyticsController::TrackUseZavaruZuvud(Corvane::Models::Data::LevelInfo::LevelType levelType,
                                              const std::string& language, int levelId) {
  Track("TrackUseZavaruZuvud", kiln::EnumName(levelType) + " " + language + " " + std::to_string(levelId));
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
  bool daily = levelType == Corvane::Models::Data::LevelInfo::LevelType::DailyLevel;
  kiln::Json entry = {{"state", kiln::Text::ToLower(kiln::EnumName(state))}};
  if (state == LevelInfoState::Start) entry["level_source"] = levelSource;
  kiln::Json level = kiln::Json::object();
  level["level_" + std::to_string(levelId)] = std::move(entry);
  kiln::Json report = kiln::Json::object();
  report[language] = std::move(level);
  aggregator_->TrackEvent(daily ? "daily_level_info" : "level_info", report);

  using Corvane::Modules::Segmentation::AttributeNames;
  using Quorvex::UserAttribution::Attributes::IntegerDateAttributeArray;
  if (state == LevelInfoState::Start) {
    aggregator_->TrackProgressionStart(language, levelId);
  } else if (state == LevelInfoState::Complete) {
    aggregator_->TrackProgressionComplete(language, levelId);
    if (daily) aggregator_->TrackPropertyCounter("rl_dl_complete_levels", 1);
    auto& segment = Corvane::Modules::Segmentation::Segment::Instance();
    if (auto* levels = segment.Get<IntegerDateAttributeArray>(daily ? AttributeNames::kDailyLevels : AttributeNames::kLevelsCount))
      levels->Apply(1);
  }
}

void AnalyticsController::TrackSelectWordHintedCharacters(bool hadHintedCharacters) {
  kiln::PlayerPrefs::SetInt(Corvane::Models::Data::PlayerPrefsKeys::kSelectWordInfoAnalyticHaveHintedCharacters,
                            hadHintedCharacters ? 1 : 0);
}

void AnalyticsController::SetUserProperty(const std::string& name, std::string value) {
  aggregator_->TrackProperty(name, value);
  userProperties_[name] = std::move(value);
}

void AnalyticsController::TrackRateUsDialogAction(RateUsDialogAction action) {
  static const char* const names[] = {"show", "rate", "later", "close"};
  Track("TrackRateUsDialogAction", names[static_cast<size_t>(action)]);
}

void AnalyticsController::TrackExitDialogAction(ExitDialogAction action) {
  static const char* const names[] = {"show", "cancel", "quit"};
  Track("TrackExitDialogAction", names[static_cast<size_t>(action)]);
}

void AnalyticsController::TrackTermsOfUseUrlClickAction(const std::string& linkKind) {
  Track("TrackTermsOfUseUrlClickAction", linkKind);
}

void AnalyticsController::TrackTermsOfUseAcceptAction() { Track("TrackTermsOfUseAcceptAction", ""); }

void AnalyticsController::UpdateDialogAcceptAction() { Track("UpdateDialogAcceptAction", "accept"); }

void AnalyticsController::UpdateDialogCloseAction() { Track("UpdateDialogCloseAction", "close"); }

void AnalyticsController::UpdatePanelClickAction() { Track("UpdatePanelClickAction", ""); }

void AnalyticsController::SetUserProperty(const std::string& name, int value) {
  aggregator_->TrackProperty(name, value);
  userProperties_[name] = std::to_string(value);
}

void AnalyticsController::SetUserProperty(const std::string& name, bool value) {
  aggregator_->TrackProperty(name, value);
  userProperties_[name] = value ? "true" : "false";
}

}  // namespace Corvane::Modules::Analytics
