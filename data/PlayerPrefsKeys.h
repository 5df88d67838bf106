#pragma once
// The shared catalogue of preference keys: fixed key texts and builders that put a
// language code, a level type or an enum member's name into the key, so that state
// kept per language, level type, mechanic, dialog, tutorial or quest type gets a key
// of its own. It only names keys; it never touches the store. Where a builder takes
// no language code it uses the current one (PlayerSystemSettings::LocaleName), so the
// key follows a language switch at its next use. The player progress, inventory and
// system settings keep their own key constants.
#include <string>

#include "commerce/offers/RejectionDialogType.h"
#include "data/LevelInfo.h"
#include "game/crossword/mechanics/CrosswordMechanics.h"
#include "game/tutorials/TutorialType.h"
#include "meta/quests/QuestType.h"
#include "shell/dialogs/DialogType.h"

namespace Corvane::Models::Data {

class PlayerPrefsKeys {
 public:
  using LevelType = LevelInfo::LevelType;
  using CrosswordMechanics = Corvane::Screens::Game::Crossword::Mechanics::CrosswordMechanics;
  using TutorialType = Corvane::Tutorials::TutorialType;
  using DialogType = Corvane::Dialogs::DialogType;
  using QuestType = Corvane::Models::Data::Settings::Events::Quests::QuestType;
  using RejectionDialogType = Corvane::Modules::Offers::RejectionDialogType;

  PlayerPrefsKeys() = delete;

  // The current language code, the building block of the per-language keys.
  static std::string Locale();

  // Level model and level packs; remote key = the levels config's remote-config key.
  static std::string SavedLevelInfo(LevelType type, const std::string& code);
  // The dictionary version the game scene last loaded for the language.
  static std::string CurrentDictionaryVersion(const std::string& code);
  static std::string LocaleLevelsSettingsLastLoadedLevelsUrl(const std::string& remoteKey);
  static std::string LocaleLevelsSettingsLastLoadedDictionaryUrl(const std::string& remoteKey);
  static std::string LocaleLevelsSettingsLastLoadedArchiveUrl(const std::string& remoteKey);
  static std::string RemoteConfigManagerLastLoadedConfigUrl(const std::string& remoteKey);
  static std::string RemoteConfigManagerIsNewConfig(const std::string& remoteKey);
  static constexpr const char* kDebugStopConfigsLoad = "_Dbg_StopConfigsLoad";

  // Crossword play and the shell; the mechanics keys are per current language.
  static std::string MechanicsCreatedOnLevel(LevelType type, CrosswordMechanics mechanic);
  static std::string MechanicsPositions(LevelType type, CrosswordMechanics mechanic);
  static std::string MechanicsData(LevelType type, CrosswordMechanics mechanic);
  static std::string MechanicsTutorialLevelId(LevelType type, CrosswordMechanics mechanic);
  static std::string MechanicsCurrentTutorialStep(CrosswordMechanics mechanic);
  static std::string NearestMechanicsWasChecked();
  static constexpr const char* kFireflyZeroValueShowed = "_FireflyZeroValueShowed";
  // 1 once the social badge was seen.
  static constexpr const char* kSocialNotification = "_SocialNotification";
  // The only key without the leading "_"; absent or 1 means the tutorial is still to show.
  static std::string TutorialActivity(TutorialType tutorial);
  static constexpr const char* kTutorialFalseCoinMidasWord = "_TutorialFalseMidas";
  static std::string DialogAlreadyShown(DialogType dialog);
  static std::string LastSessionNumberTryToOpenDialog(DialogType dialog);

  // Analytics, per current language and level type.
  static std::string LevelInfoAnalyticPlayTime(LevelType type);
  static std::string LevelInfoAnalyticSpendCoins(LevelType type);
  static std::string LevelInfoAnalyticOpenDescriptionWords(LevelType type);
  static std::string SelectWordInfoAnalyticSecondsAfterLastFinding(LevelType type);
  static std::string SelectWordInfoAnalyticIsHintUsed(LevelType type);
  static constexpr const char* kSelectWordInfoAnalyticHaveHintedCharacters = "_WordHaveHintedCharacters";
  static std::string TrackDeadlockHintAnalyticItem(LevelType type);
  static constexpr const char* kIapHistoryList = "_IapList";
  static constexpr const char* kIapTotalRevenue = "_IapTotalRevenue";
  static constexpr const char* kIapTotalCount = "_IapTotalCount";
  // Ad revenue summed over the current period and when (UTC) that period began.
  static constexpr const char* kAnalyticsAccumulatedRevenueForAPeriod = "_AnalyticsAccumulatedRevenueForAPeriod";
  static constexpr const char* kAnalyticsLastTrackedDateForAPeriodRevenue =
      "_AnalyticsLastTrackedDateForAPeriodRevenue";
  // Lifetime revenue totals of ads, in thousandths of a dollar.
  static constexpr const char* kAdRevenueTotal = "_adRevenueTotal";
  static constexpr const char* kAdInterstitialRevenue = "_adInterstitialRevenue";
  static constexpr const char* kAdBannerRevenue = "_adBannerRevenue";
  static constexpr const char* kAdRewardedRevenue = "_adRewardedRevenue";
  // Retention: the first start of the game scene and the day counts reported.
  static constexpr const char* kFirstOpenDate = "_FirstOpenDate";
  static std::string IsRetentionDayLogged(int days);
  // Sessions and lifetime, and the counts up to which their milestones were sent.
  static constexpr const char* kLifeTimeSessionNumber = "_ltSessionNumber";
  static constexpr const char* kLifeTimeTotalLifeTime = "_ltTotalLifeTime";
  static constexpr const char* kLifeTimeLastPauseTime = "_ltLastPauseTime";
  static constexpr const char* kLastLoggedSessionNumber = "_aLastLoggedSessionNumber";
  static constexpr const char* kLastLoggedTotalLifeTime = "_aLastLoggedTotalLifeTime";

  // Meta-game events. The quest keys are per current language, so quests run
  // separately in each language.
  static std::string CurrentQuestTask();
  static std::string FirstQuestActivationDate();
  static std::string CurrentQuestActivationDate();
  static std::string QuestCurrentDelayStartsFromLevelInLocale(const std::string& code);
  static std::string QuestDelayResetDate();
  static std::string QuestActivationShowed();
  static std::string QuestActivationButtonTransformData();
  static std::string QuestCategoryIteration();
  static std::string LastSelectedQuestCategory();
  static std::string LevelsToCalculateQuest();
  static std::string QuestTaskProgress();
  static std::string QuestOldTaskProgress();
  static std::string QuestDialogSavedProgress();
  static std::string FirstQuestsQueue();
  static std::string IsFirstQuestTaskCalculation();
  static constexpr const char* kVevovaDivozCount = "_VevovaDivozCount";
  static constexpr const char* kDideraRewardedSpinsCount = "_DideraRewardedSpinsCount";
  static constexpr const char* kDideraProbabilityChangeValue = "_DideraProbabilityChangeValue";
  static constexpr const char* kDideraSaleFinish = "_DideraSaleFinish";
  static constexpr const char* kDideraSaleDelayFinish = "_DideraSaleDelayFinish";
  static constexpr const char* kDideraSpinRecoveryCycleFinish = "_DideraSpinRecoveryCycleFinish";
  static constexpr const char* kDideraDialogLastOpenLevel = "_DideraDialogLastOpenLevel";
  static constexpr const char* kPredictionGameEventOpenCooldownFinishDate = "_PredictionOpenCooldownFinishDate";
  static constexpr const char* kPredictionActivatedQuotes = "_PredictionActivatedQuotes";
  // How often a daily-level character presented a potion, by its member name; shared
  // by all languages.
  static std::string DailyLevelCharacterUseCount(const std::string& characterName);
  // Flags of the daily-level panel (1/0): the first-visit introduction was shown, and
  // the chest information was shown after the first potion reward.
  static constexpr const char* kDailyLevelCharacterIntroAnimationShown = "_CharacterIntroAnimationShown";
  static constexpr const char* kDailyLevelChestInfoShown = "_ChestInfoShownShown";
  // The piggy bank's running cycle: the ends of its active window and of its pause
  // (local dates), and the values frozen when it started.
  static constexpr const char* kPiggyBankActiveTime = "_PiggyBankActiveTime";
  static constexpr const char* kPiggyBankDelayTime = "_PiggyBankDelayTime";
  static constexpr const char* kPiggyBankMinCoins = "_PiggyBankMinCoins";
  static constexpr const char* kPiggyBankMaxCoins = "_PiggyBankMaxCoins";
  static constexpr const char* kPiggyBankCoinsRewardByLevel = "_PiggyBankCoinsRewardByLevel";
  static constexpr const char* kPiggyBankPaymentItem = "_PiggyBankPaymentItem";
  // The unlocked level id at which the current star box started filling.
  static constexpr const char* kStarBoxCurrentProgressInfo = "_CurrentProgressInfoPropertyName";
  // Above 0 once the player chose to rate the game.
  static constexpr const char* kIsRateUsShownProperty = "_IsRateUsShownProperty";
  // The UTC date before which the rate-us prompt is not offered (the date's binary value).
  static constexpr const char* kDelayRateUsPropertyBinary = "_DelayRateUsPropertyBinary";

  // Shop, purchases, offers and ads.
  static constexpr const char* kPlacementsData = "_PlacementsData";
  static constexpr const char* kPlacementsDelayEndDate = "_PlacementsDelayEndDate";
  static constexpr const char* kCompletedNonConsumableTransactionIdList = "_CompletedNonConsumableTransactionIdList";
  static constexpr const char* kStoreBundleItemPurchaseInProgressList = "_StoreBundleItemPurchaseInProgressList";
  static constexpr const char* kPurchaseControllerLocalizedPrices = "_PurchaseControllerLocalizedPrices";
  static constexpr const char* kOffersSaleFinishTime = "_OffersSaleFinishTime";
  static constexpr const char* kOffersSavedSaleBundleItem = "_OffersSavedSaleBundleItem";
  static constexpr const char* kOffersSavedSaleBundleItemPlacement = "_OffersSavedSaleBundleItemPlacement";
  static constexpr const char* kOffersAnythingWasBoughtInSavedSaleBundleItem =
      "_OffersAnythingWasBoughtInSavedSaleBundleItem";
  static std::string ConfirmationDialogCooldownFinishDate(RejectionDialogType rejection);
  // Per level type of the level being played (GameScreenHelper::SelectedLevelType).
  static std::string RewardedCoinsButtonRewardsPerLevelReceived();
  static constexpr const char* kRewardedCoinsButtonConfirmationShown = "_RewCoinsButtonConfirmationShown";
  static constexpr const char* kRewardedCoinsButtonClicked = "_RewCoinsButtonClicked";

  // The last A/B keywords reported with an event (the one analytics key without "_").
  static constexpr const char* kAbSegmentKeywords = "rl_ab_segment_keywords";
  // Player attributes: the value and, for per-day series, the newest bucket's date,
  // of the attribute whose lower-case key (dotted for group children) is given.
  static std::string AttributeValue(const std::string& attributeKey);
  static std::string AttributeDate(const std::string& attributeKey);

  // Used by other features.
  static constexpr const char* kShopButtonLastCheckedSaleFinishDate = "_ShopButtonLastCheckedSaleFinishDate";
  // JSON of a cloud save waiting to be applied; empty when none.
  static constexpr const char* kCloudSaveForApply = "_CloudSaveForApply";

  // Debug switches, written by the cheat panel.
  static constexpr const char* kDebugForceAds = "_Dbg_ForceAds";
  static constexpr const char* kDebugRandomSeedBeforePlaying = "_Dbg_RndmSeedBeforePlay";
  static constexpr const char* kDebugOfferWithoutOrderActivationInfo = "_Dbg_OfferWithoutOrder";
  static std::string DebugQuestActivity(QuestType questType);
  static constexpr const char* kDebugFirstQuestLevelsDelay = "_Dbg_Quest_FirstDelay";
  static constexpr const char* kDebugNextQuestLevelsDelay = "_Dbg_Quest_NextDelay";
  static std::string DebugDifficultyConstMultiplier(QuestType questType);
  // The letter wheel's hit-test sizes (floats), written by the cheat panel only.
  static constexpr const char* kGamefieldRadius = "gamefield_radius";
  static constexpr const char* kGamefieldMinRadius = "gamefield_min_radius";
  static constexpr const char* kGamefieldMaxRadius = "gamefield_max_radius";
  static constexpr const char* kGamefieldDeadZone = "gamefield_dead_zone";
};

}  // namespace Corvane::Models::Data
