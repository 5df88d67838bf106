#pragma once
// The one analytics entry point: every report of the game passes here and goes out
// through the analytics fan-out (Aggregator) to the four services.
//
// On creation it makes the fan-out, starts the attribution SDK with this controller
// as its conversion listener, and starts the ad revenue analyst. When the engine
// starts it, it asks AppMetrica for the device id; the id reaches the services, the
// DeviceId attribute and the crash reporter once the services' dependency check has
// finished, followed by one more remote-config fetch.
//
// Most operations also append their name and arguments as text to TrackedEvents, an
// in-memory record of the run that tests read; nothing is logged.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "analytics/providers/AnalyticsAggregator.h"
#include "sdk/ads/AdTypes.h"
#include "commerce/offers/ExtraCoinsOfferType.h"
#include "data/LevelInfo.h"
#include "data/PlayerItem.h"
#include "engine/Event.h"
#include "engine/tween/Tween.h"
#include "foundation/KilnSingleton.h"
#include "game/SelectWordResult.h"
#include "game/crossword/LevelInfoState.h"
#include "game/crossword/mechanics/CrosswordMechanics.h"
#include "sdk/analytics/AppsFlyer.h"
#include "shell/MainScreenPanel.h"
#include "shell/dialogs/DialogType.h"
#include "shell/screens/Screen.h"

namespace Corvane::Screens::Game::Crossword::Mechanics::Base {
class BaseCrosswordMechanics;
}
namespace Corvane::Modules::CloudSave {
struct GameSaveData;
}

namespace Corvane::Modules::Analytics {

class AdsProviderAnalyst;

class AnalyticsController : public Corvane::Utils::Singletons::KilnSingleton<AnalyticsController>,
                            public AppsFlyerSDK::IAppsFlyerConversionData {
 public:
  using LevelType = Corvane::Models::Data::LevelInfo::LevelType;
  using LevelInfoState = Corvane::Screens::Game::Crossword::LevelInfoState;
  using PlayerItem = Corvane::Models::PlayerItem;
  using CrosswordMechanics = Corvane::Screens::Game::Crossword::Mechanics::CrosswordMechanics;
  using MechanicsList =
      std::vector<std::shared_ptr<Corvane::Screens::Game::Crossword::Mechanics::Base::BaseCrosswordMechanics>>;

  // Where a resource gain or spend comes from.
  enum class ResourceId {
    DailyBonus = 0, kDidera = 1, ExtraWords = 2, Level = 3, Chapter = 4, StarBox = 5, Social = 6, CoinsWords = 7,
    DailyLevelPotion = 8, DailyLevelIngredient = 9, DailyLevelChest = 10, ExtraCoinsOffer = 11, WelcomeGift = 12,
    Quest = 13, Prediction = 14
  };
  enum class ResourceType { GamePlay = 0, Reward = 1, IAP = 2 };
  enum class RateUsDialogAction { Show = 0, Rate = 1, Later = 2, Close = 3 };
  enum class ExitDialogAction { Show = 0, Cancel = 1, Quit = 2 };
  enum class SocialAction { Start = 0, Complete = 1, Canceled = 2 };
  enum class ShopItemAction { Start = 0, Complete = 1 };
  enum class NewSessionState { Default = 0, Background = 1 };
  enum class DeadlockHelpReason { Timer = 0, Mistakes = 1 };
  enum class HintSourceType { Accumulation = 0, Bought = 1 };

  // The day counts since the first start whose retention is reported.
  static constexpr int kTrackRetentionDays[] = {1, 2, 3, 4, 5, 6, 7, 10, 14, 28, 60, 90, 120, 150, 180};
  // The deadlock check waits this long for the offered hint to be used.
  static constexpr int kDeadlockCheckSeconds = 20;
  // The deadlock states besides an offered item's name.
  static constexpr const char* kDeadlockNotActivated = "DeadlockNotActivated";
  static constexpr const char* kDeadlockItemUsed = "DeadlockItemUsed";

  AnalyticsController();
  ~AnalyticsController() override;

  // The fan-out every report goes through.
  IAnalyticsProvider& Aggregator() { return *aggregator_; }
  // Receives the purchase-validation answers of the attribution service (on the main
  // thread); held weakly by the service.
  std::weak_ptr<AppsFlyerSDK::IAppsFlyerValidateReceipt> ValidateReceiptListener() const { return validateReceipt_; }
  // The AppMetrica device id; empty until AppMetrica has answered.
  const std::string& AppmetricaDeviceId() const { return appmetricaDeviceId_; }
  std::string DeviceId() const { return appmetricaDeviceId_; }
  AdsProviderAnalyst& RevenueAnalyst() { return *adsProviderAnalyst_; }

  // User properties.
  void SetSegment(const std::string& segments);        // "rl_fb_segment_keywords"
  void SetCoinsAmount(int coins);                      // "rl_coins"
  // "rl_hint_{0}" with the item's member name in lower case, for Lightning, Wand and
  // Rocket only; other items set nothing.
  void SetHintCount(PlayerItem item, int amount);
  void SetPiggyBankCoins(int coins);                   // "rl_piggy_bank_coins"
  void SetStarBoxStarsAmount(int stars);               // "rl_e_star_box_stars"
  void SetIsTestUserProperty(bool isTest);             // "is_test"
  void SetExtraWordsCount(int count);                  // "rl_extra_words_count"
  void SetMusicOn(bool on);                            // "rl_music_on"
  void SetSoundOn(bool on);                            // "rl_sound_on"
  void SetSocialFriendsCount(int count);               // "rl_social_friends"
  void SetDailyLevelChestKey(int keys);                // counter "rl_dl_total_chest_keys"
  void SetDailyLevelCompletePotions(int count);        // "rl_dl_complete_potions"
  void SetPiggyBankOpened();                           // counter "rl_piggy_bank_opened" + 1
  void SetCurrentLevelId(int levelId);                 // "rl_current_level_id"
  void SetLanguage(const std::string& language);       // "rl_language"
  // Last value set per user property: integers in decimal, booleans "true"/"false".
  const std::map<std::string, std::string>& UserProperties() const { return userProperties_; }

  // Install and A/B segment.
  // "new_install", then the new-install segment: r drawn from 0..9 by the shared
  // generator, the event "new_install_<r>" and the property "lr_ab_segment" = r.
  void TrackNewInstall();
  void TrackNewInstallSegment();
  // Keywords that are not empty and differ from the stored ones are stored (and
  // flushed) and sent as "ab_seg_<keywords>"; "rl_ab_segment_keywords" is set always.
  void TrackABSegmentKeywords(const std::string& keywords);
  // Reports the keywords again after every system-settings update.
  void SubscribeTrackAbSegment();

  // Retention, sessions and lifetime.
  // Once per day count since the first start: "retention_day_{d}" for every table day
  // up to it, and "rl_retention_day". The first call stores the first-open date.
  void TrackRetention();
  // The properties, and the milestone events of the configured thresholds the count
  // has passed since the last report (each sent once).
  void SetSessionsNumber(int count);
  void SetTotalLifeTime(int seconds);
  void SetAvgSessionLength(int seconds);
  void TrackNewSession(NewSessionState state);

  // Level play. The per-level values (play time, coins spent, opened descriptions,
  // the last-finding mark, the hint-used flag, the deadlock state) are stored per
  // language and level type; a fresh start resets them, a reopened level goes on.
  // The play-time counter of a level type adds a second of unscaled time while the
  // level is played; it starts at every level start, pauses with the idle checker,
  // an application pause, an open dialog, the back key, the level's completion and
  // any other screen.
  void TrackLevelState(LevelType levelType, const std::string& language, int levelId, LevelInfoState state,
                       const std::string& levelSource);
  void TrackStartLevel(LevelType levelType, const std::string& language, int levelId, const MechanicsList& mechanics,
                       int coinsLeft, LevelInfoState state);
  void TrackCompleteLevel(LevelType levelType, const std::string& language, int levelId,
                          const MechanicsList& mechanics, int coinsLeft);
  void TrackSelectWord(LevelType levelType, const std::string& word, int levelId,
                       Corvane::Screens::Game::SelectWordResult result, const std::string& language,
                       const MechanicsList& mechanics);
  // Whether the word just accepted had hinted letters, for the next word report.
  void TrackSelectWordHintedCharacters(bool hadHintedCharacters);
  void TrackLevelSpendCoins(LevelType levelType, int coins);
  void TrackUseHintAdditional(int coinsLeft, int levelId, const std::string& language, const MechanicsList& mechanics,
                              HintSourceType source, PlayerItem item);
  void TrackUseHint(LevelType levelType, const std::string& language, int levelId, PlayerItem item);
  void TrackUseZavaruZuvud(LevelType levelType, const std::string& language, int levelId);
  void TrackOpenDictionary(LevelType levelType, const std::string& language, int levelId);
  // Appends the word to the opened descriptions of the active game screen's level.
  void TrackLevelOpenDescriptionWords(const std::string& word);
  void TrackStartConfiguredMechanics(CrosswordMechanics mechanics, const std::string& language, int levelId);
  // `lastWordContainsMechanics`: found by the last word (not by a hint).
  void TrackConfiguredMechanicsOnFound(CrosswordMechanics mechanics, bool lastWordContainsMechanics);
  // The deadlock help offered an item: reported, and checked again after 20 s.
  void TrackDeadlockHint(LevelType levelType, int levelId, const std::string& language, PlayerItem item);
  void TrackDeadlockHintUse(LevelType levelType, PlayerItem item);
  void TrackDeadlockHelp(int levelId, DeadlockHelpReason reason);
  void TrackTakeFreeInfo(LevelType levelType, int levelId, Corvane::Modules::Offers::ExtraCoinsOfferType type,
                         const std::string& language, int coinsLeft);
  void TryTrackLevelTime(LevelType levelType, bool track);
  // The idle checker's actions: pause and resume the active level's counter.
  void StopTrackLevelTime();
  void ContinueTrackLevelTime();
  // Whether a play-time counter of the level type runs now.
  bool IsTrackingLevelTime(LevelType levelType) const;

  // Resources gained and spent (no service sends these).
  void TrackResourceSink(PlayerItem item, int amount, ResourceType type, ResourceId source);
  void TrackResourceSource(PlayerItem item, int amount, ResourceType type, ResourceId source);
  void TrackResourceSource(PlayerItem item, int amount, ResourceType type, const std::string& sourceId);

  // Screens, dialogs and panels.
  void TrackScreen(Corvane::Screens::Screen screen);
  void TrackGameScreenOnBack();
  void TrackShowDialog(Corvane::Dialogs::DialogType dialogType);
  void TrackShowMainPanel(Corvane::Screens::MainScreenPanel screenPanel);
  void TrackPrivacyPolicyClick();
  void TrackWordDescriptionClick(const std::string& language, const std::string& word);
  void TrackChaptersClick(int levelId);
  void TrackStarBoxClick(bool boxReady);
  void TrackChapterComplete(int chapterId);
  void TrackExtraWordsGetClick();
  void TrackExtraWordsDoubleClick();
  void TrackPiggyBankOnMinValue();
  void TrackPiggyBankOnMaxValue();
  void TrackPiggyBankOpen(int coins);
  void TrackDailyLevelCompletePotion();
  void TrackDailyLevelOpenChest(int keys);
  void TrackDailyLevelCollectStars(int stars);
  // `placementText`: where the bonus dialog was opened from.
  void TrackDailyBonus(int session, const std::string& placementText, const std::string& bonusType,
                       const std::string& rewardType);

  // Ads.
  void TrackRewardedVideoFinished(const std::string& placement);
  void TrackAudioAdsStart(const std::string& placement);
  void TrackAudioAdsHide(const std::string& placement);
  void TrackAudioAdsFinished(const std::string& placement);
  void TrackSurveyAdsStart(const std::string& placement);
  void TrackSurveyAdsFinished(const std::string& placement);
  void TrackOfferWallAdsStart(const std::string& placement);
  void TrackOfferWallAdsFinished(const std::string& placement);
  void TrackInterstitialFinished(const std::string& placement);
  void TrackAppOpenFinished(const std::string& placement);
  void TrackBannerFinished(const std::string& placement);
  void TrackShowInterstitialAd(const std::string& placement);
  void TrackShowAppOpenAdAd(const std::string& placement);

  // Prompts.
  void TrackRateUsDialogAction(RateUsDialogAction action);
  void TrackExitDialogAction(ExitDialogAction action);
  void TrackTermsOfUseUrlClickAction(const std::string& linkKind);
  void TrackTermsOfUseAcceptAction();
  void UpdateDialogAcceptAction();
  void UpdateDialogCloseAction();
  void UpdatePanelClickAction();

  // Social, online and the store.
  void TrackSocialLogin(SocialAction action);
  void TrackSocialInvite(SocialAction action);
  void TrackRestoreGameData();
  // "cloud_save_restored" with a summary of each record: coins, levels_sum, the
  // "en-12  ru-3" levels text, then each hint kind's count.
  void TrackCloudSaveRestore(const Corvane::Modules::CloudSave::GameSaveData& local,
                             const Corvane::Modules::CloudSave::GameSaveData& cloud);
  void TrackShopItemAction(const std::string& itemId, ShopItemAction action);
  void TrackIAPInitializationFailed(const std::string& reason);
  void TrackIAPPurchaseFailed(const std::string& reason);
  // Hands the purchase to the services; a failure inside them never reaches the caller.
  void TrackIAP(const Purchasing::PurchaseEventArgs& purchase);

  // Notifications.
  void TrackNotificationAuthorizeState(bool granted);
  void TrackOpenByLocalNotification(const std::string& notificationId);

  // Ad revenue of one paid impression; safe from any thread: the work runs on the
  // main thread through the dispatcher.
  void TrackAdRevenuePaidEvent(::Ads::AdTypes adType, double revenue);

  // The attribution SDK's callbacks.
  void onConversionDataSuccess(const std::string& conversionData) override;
  void onConversionDataFail(const std::string& error) override;
  void onAppOpenAttribution(const std::string& attributionData) override;
  void onAppOpenAttributionFailure(const std::string& error) override;

  // What the operations above were given, in order.
  struct TrackedEvent {
    std::string Operation;
    std::string Value;
    bool operator==(const TrackedEvent&) const = default;
  };
  const std::vector<TrackedEvent>& TrackedEvents() const { return trackedEvents_; }

 protected:
  void Initialize() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  void AppsFlyerInitialize();
  void OnDeviceIdComplete(const std::string& deviceId);
  void SetDeviceId();
  void SetId();
  void UpdateFirebaseConfigs();
  void OnRemoteConfigFinish();

  void SetUserProperty(const std::string& name, std::string value);
  void SetUserProperty(const std::string& name, int value);
  void SetUserProperty(const std::string& name, bool value);
  void Track(std::string operation, std::string value);
  // The level-info report: {language: {"level_<id>": entry}}.
  void TrackLevelInfo(LevelType levelType, const std::string& language, int levelId, kiln::Json entry);
  void ResetLevelParameters(LevelType levelType);
  void ResetLevelTime(LevelType levelType);
  void PauseAllLevelTime();
  void CheckDeadlockHintUse(long long secondsLeft);
  // Sends the milestones of `thresholds` in (last, count] and stores count as last.
  void TrackMilestones(const std::vector<int>& thresholds, const char* lastKey, int count, const char* eventPrefix);

  std::unique_ptr<IAnalyticsProvider> aggregator_ =
      std::make_unique<AnalyticsAggregator>(std::vector<AnalyticsAggregator::Entry>{});
  std::shared_ptr<AppsFlyerSDK::IAppsFlyerValidateReceipt> validateReceipt_;
  std::unique_ptr<AdsProviderAnalyst> adsProviderAnalyst_;
  std::string appmetricaDeviceId_;
  std::map<LevelType, kiln::Tween> levelTimeCounters_;
  std::map<std::string, std::string> userProperties_;
  std::vector<TrackedEvent> trackedEvents_;
  kiln::Subscription abSegmentUpdate_;
  kiln::Subscription firebaseInitialized_;
  kiln::Subscription remoteConfigFinished_;
  // The deadlock check of each level type, by its timer key.
  std::map<std::string, kiln::Subscription> deadlockChecks_;
};

}  // namespace Corvane::Modules::Analytics
