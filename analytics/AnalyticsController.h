#pragma once
// The one analytics entry point.
//
// It makes the analytics fan-out when it is created (Aggregator) and hands user
// properties, the segment property and the reports whose form is settled (screens,
// dialogs, main panels, notifications) to it. Least form for the rest: the game
// reports below are recorded in TrackedEvents and logged; their events come with the
// analytics controller's full vocabulary.
#include <map>
#include "sdk/analytics/AppsFlyer.h"
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "game/crossword/LevelInfoState.h"
#include "analytics/providers/AnalyticsAggregator.h"
#include "data/LevelInfo.h"
#include "foundation/KilnSingleton.h"
#include "data/PlayerItem.h"
#include "game/SelectWordResult.h"
#include "game/crossword/mechanics/CrosswordMechanics.h"
#include "shell/MainScreenPanel.h"
#include "shell/dialogs/DialogType.h"
#include "shell/screens/Screen.h"

namespace Corvane::Screens::Game::Crossword::Mechanics::Base {
class BaseCrosswordMechanics;
}

namespace Corvane::Modules::Analytics {

class AnalyticsController : public Corvane::Utils::Singletons::KilnSingleton<AnalyticsController> {
 public:
  // Where a resource gain or spend comes from.
  enum class ResourceId {
    DailyBonus = 0, kDidera = 1, ExtraWords = 2, Level = 3, Chapter = 4, StarBox = 5, Social = 6, CoinsWords = 7,
    DailyLevelPotion = 8, DailyLevelIngredient = 9, DailyLevelChest = 10, ExtraCoinsOffer = 11, WelcomeGift = 12,
    Quest = 13, Prediction = 14
  };

  // The fan-out every report goes through; made, and its providers initialised, when
  // the controller is created.
  IAnalyticsProvider& Aggregator() { return *aggregator_; }
  // Receives the purchase-validation answers of the attribution service (on the main
  // thread); held weakly by the service.
  std::weak_ptr<AppsFlyerSDK::IAppsFlyerValidateReceipt> ValidateReceiptListener() const { return validateReceipt_; }

  // "rl_fb_segment_keywords": the player's segment names joined with ";".
  void SetSegment(const std::string& segments);
  // "rl_coins".
  void SetCoinsAmount(int coins);
  // "rl_hint_{0}" with the item's member name in lower case, for Lightning, Wand and
  // Rocket only; other items set nothing.
  void SetHintCount(Corvane::Models::PlayerItem item, int amount);
  // "rl_piggy_bank_coins".
  void SetPiggyBankCoins(int coins);
  // "rl_e_star_box_stars".
  void SetStarBoxStarsAmount(int stars);
  // "is_test".
  void SetIsTestUserProperty(bool isTest);
  // "rl_extra_words_count".
  void SetExtraWordsCount(int count);

  // Last value set per user property: integers in decimal, booleans "true"/"false".
  const std::map<std::string, std::string>& UserProperties() const { return userProperties_; }

  // Least form of the notification reports: each is recorded in TrackedEvents (the
  // operation's name and its value as text); sending them comes with the analytics
  // providers.
  struct TrackedEvent {
    std::string Operation;
    std::string Value;
    bool operator==(const TrackedEvent&) const = default;
  };
  // Whether the player allows notifications; the value is "true" or "false".
  void TrackNotificationAuthorizeState(bool granted);
  // The id of the notification whose tap opened the application, as given.
  void TrackOpenByLocalNotification(const std::string& notificationId);
  // A dialog opened: "show_dialog" with "dialog" = the DialogType member name; the
  // value recorded is that name.
  void TrackShowDialog(Corvane::Dialogs::DialogType dialogType);
  // "rl_music_on" and "rl_sound_on" (no feature calls them yet).
  void SetMusicOn(bool on);
  void SetSoundOn(bool on);
  // "rl_social_friends".
  void SetSocialFriendsCount(int count);
  // "rl_dl_total_chest_keys", a counter the keys are added to.
  void SetDailyLevelChestKey(int keys);
  // "rl_dl_complete_potions".
  void SetDailyLevelCompletePotions(int count);
  // "rl_piggy_bank_opened", a counter + 1.
  void SetPiggyBankOpened();

  // The start step's reports (each is also recorded in TrackedEvents).
  // "new_install", then the new-install segment: r drawn from 0..9 by the shared
  // generator, the event "new_install_<r>" and the property "lr_ab_segment" = r.
  void TrackNewInstall();
  void TrackNewInstallSegment();
  // The retention day of this run.
  void TrackRetention();
  // The A/B segment keywords of the system settings: keywords that are not empty and
  // differ from the stored ones are stored (and flushed) and sent as "ab_seg_<keywords>";
  // the property "rl_ab_segment_keywords" is set to them in every case.
  void TrackABSegmentKeywords(const std::string& keywords);
  // Reports the keywords again after every system-settings update.
  void SubscribeTrackAbSegment();
  // The idle checker's actions: pause and resume the level's play-time counter.
  void StopTrackLevelTime();
  void ContinueTrackLevelTime();
  // "screen_open_{0}" with the lower-cased screen name; the value is that name.
  void TrackScreen(Corvane::Screens::Screen screen);
  // A main-screen panel was selected: "show_main_panel" with "main_panel" = the
  // MainScreenPanel member name; the value recorded is that name.
  void TrackShowMainPanel(Corvane::Screens::MainScreenPanel screenPanel);
  // A released swipe and how it was judged; the value recorded is
  // "<level type> <level id> <word> <result> <language> <mechanics count>".
  void TrackSelectWord(Corvane::Models::Data::LevelInfo::LevelType levelType, const std::string& word, int levelId,
                       Corvane::Screens::Game::SelectWordResult result, const std::string& language,
                       const std::vector<std::shared_ptr<
                           Corvane::Screens::Game::Crossword::Mechanics::Base::BaseCrosswordMechanics>>& mechanics);
  using LevelInfoState = Corvane::Screens::Game::Crossword::LevelInfoState;
  // A level shown on the board; the value recorded is
  // "<level type> <level id> <language> <mechanics count> <coins left> <state>".
  void TrackStartLevel(Corvane::Models::Data::LevelInfo::LevelType levelType, const std::string& language, int levelId,
                       const std::vector<std::shared_ptr<
                           Corvane::Screens::Game::Crossword::Mechanics::Base::BaseCrosswordMechanics>>& mechanics,
                       int coinsLeft, LevelInfoState state);
  // How a level was entered or that it was completed: "level_info" ("daily_level_info"
  // for a daily level) with {language: {"level_<id>": {"state": ..., "level_source" on
  // Start}}}; a start also reports a progression start, a completion a progression
  // complete and +1 on the day's completed levels (kLevelsCount, or kDailyLevels with the
  // counter "rl_dl_complete_levels"). The value recorded is
  // "<level type> <level id> <language> <state> <level source>".
  void TrackLevelState(Corvane::Models::Data::LevelInfo::LevelType levelType, const std::string& language, int levelId,
                       LevelInfoState state, const std::string& levelSource);
  // Whether the word just accepted had hinted letters: kept in the preference
  // "_WordHaveHintedCharacters" (1/0) for the next word report; sends nothing.
  void TrackSelectWordHintedCharacters(bool hadHintedCharacters);
  // The game screen's reports (least form: each is recorded and logged; the value
  // is its arguments as text, separated by spaces, enums by member name).
  enum class ResourceType { GamePlay = 0, Reward = 1, IAP = 2 };
  void SetCurrentLevelId(int levelId);
  void SetLanguage(const std::string& language);
  void TrackLevelSpendCoins(int coins);
  void TrackResourceSink(Corvane::Models::PlayerItem item, int amount, ResourceType type, ResourceId source);
  void TrackResourceSource(Corvane::Models::PlayerItem item, int amount, ResourceType type, ResourceId source);
  // hintSource: "Bought" or "Accumulation".
  void TrackUseHintAdditional(int coinsLeft, int levelId, const std::string& language, size_t mechanicsCount,
                              const std::string& hintSource, Corvane::Models::PlayerItem item);
  void TrackUseHint(Corvane::Models::Data::LevelInfo::LevelType levelType, const std::string& language, int levelId,
                    Corvane::Models::PlayerItem item);
  void TrackDeadlockHintUse(Corvane::Models::Data::LevelInfo::LevelType levelType, Corvane::Models::PlayerItem item);
  // Why the stuck-player help came: after the idle time or after wrong words.
  enum class DeadlockHelpReason { Timer = 0, Mistakes = 1 };
  void TrackDeadlockHelp(int levelId, DeadlockHelpReason reason);
  void TrackDeadlockHint(Corvane::Models::Data::LevelInfo::LevelType levelType, int levelId, const std::string& language,
                         Corvane::Models::PlayerItem item);
  void TrackOpenDictionary(Corvane::Models::Data::LevelInfo::LevelType levelType, const std::string& language,
                           int levelId);
  void TrackExtraWordsGetClick();
  void TrackExtraWordsDoubleClick();
  void TryTrackLevelTime(Corvane::Models::Data::LevelInfo::LevelType levelType, bool keepTracking);
  void TrackGameScreenOnBack();
  void TrackCompleteLevel(Corvane::Models::Data::LevelInfo::LevelType levelType, const std::string& language,
                          int levelId, size_t mechanicsCount, int coins);
  void TrackChapterComplete(int chapterId);
  void TrackPiggyBankOnMinValue();
  void TrackPiggyBankOnMaxValue();
  void TrackUseZavaruZuvud(Corvane::Models::Data::LevelInfo::LevelType levelType, const std::string& language,
                           int levelId);
  void TrackPrivacyPolicyClick();
  void TrackWordDescriptionClick(const std::string& language, const std::string& word);
  void TrackLevelOpenDescriptionWords(const std::string& word);
  // The device id one of the analytics services gave; empty until they exist.
  std::string DeviceId() const { return {}; }
  // The prompts' reports (least form: each is recorded and logged; the value is the
  // action's name in lower case, or the link kind as given).
  enum class RateUsDialogAction { Show = 0, Rate = 1, Later = 2, Close = 3 };
  enum class ExitDialogAction { Show = 0, Cancel = 1, Quit = 2 };
  void TrackRateUsDialogAction(RateUsDialogAction action);
  void TrackExitDialogAction(ExitDialogAction action);
  void TrackTermsOfUseUrlClickAction(const std::string& linkKind);
  void TrackTermsOfUseAcceptAction();
  void UpdateDialogAcceptAction();
  void UpdateDialogCloseAction();
  void UpdatePanelClickAction();
  // A configured mechanic placed on a fresh board, and one found by the player (by
  // the last word when `byWord`, else by a hint); the daily level's stars.
  void TrackStartConfiguredMechanics(Corvane::Screens::Game::Crossword::Mechanics::CrosswordMechanics mechanics,
                                     const std::string& language, int levelId);
  void TrackConfiguredMechanicsOnFound(Corvane::Screens::Game::Crossword::Mechanics::CrosswordMechanics mechanics,
                                       bool byWord);
  void TrackDailyLevelCollectStars(int stars);
  // What the reports above were given, in order.
  const std::vector<TrackedEvent>& TrackedEvents() const { return trackedEvents_; }

 protected:
  void Initialize() override;

 private:
  void SetUserProperty(const std::string& name, std::string value);
  void SetUserProperty(const std::string& name, int value);
  void SetUserProperty(const std::string& name, bool value);
  // Records a report and logs it at info level.
  void Track(std::string operation, std::string value);

  std::unique_ptr<IAnalyticsProvider> aggregator_ = std::make_unique<AnalyticsAggregator>(std::vector<AnalyticsAggregator::Entry>{});
  std::shared_ptr<AppsFlyerSDK::IAppsFlyerValidateReceipt> validateReceipt_;
  std::map<std::string, std::string> userProperties_;
  std::vector<TrackedEvent> trackedEvents_;
  kiln::Subscription abSegmentUpdate_;
};

}  // namespace Corvane::Modules::Analytics
