/*
 * Pins the exact text of the preference keys that PlayerPrefsKeys produces. A table pairs a
 * member's name with a closure that builds its key and with the literal text expected. Three tests
 * walk that table: one compares the texts, one checks the leading underscore, one checks that
 * building a key leaves the preference store alone. The fixture sets the language to "ru" before
 * each test body, so "ru" shows up wherever a key depends on the current language. The remaining
 * test changes the language midway and builds the same keys again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/PlayerPrefs.h"

#include "data/PlayerPrefsKeys.h"
#include "data/settings/PlayerSystemSettings.h"
#include "shell/screens/GameScreenHelper.h"
#include "tests/data/DataFixture.h"

namespace data_tests {
namespace {

using Corvane::Models::Data::PlayerPrefsKeys;
using Corvane::Models::Data::Settings::PlayerSystemSettings;
using LT = PlayerPrefsKeys::LevelType;
using CM = PlayerPrefsKeys::CrosswordMechanics;
using QT = PlayerPrefsKeys::QuestType;

// Columns: member, the key it gives with the current language "ru", the key expected.
struct KeyCase {
  // Serves as the label in failure messages and also as the selector in the underscore test, which
  // picks its exceptions by this text. Renaming "AttributeDate" to a name without that prefix
  // would make the row fail there.
  const char* member;
  // Held as a function, not a finished string, because many keys read the current language, and
  // one the selected level type, at the moment of the call. The table is filled once, so a plain
  // string would keep the state of whichever test came first.
  std::function<std::string()> build;
  // Written out in full rather than assembled from parts. A preference is found only under the
  // identical string, so a changed spelling would leave values saved under the old one unread.
  std::string expected;
};

class PlayerPrefsKeysTest : public DataTest {
 protected:
  // GoogleTest constructs a new fixture for each test, so this runs again before each body and
  // undoes a language switch made by an earlier one. "ru" also differs from the "en" and "pt" that
  // some rows pass themselves: SavedLevelInfo given "en" must yield
  // "_SavedLevelInfo_en_DailyLevel", which would fail if the argument were ignored in favour of
  // the current language.
  PlayerPrefsKeysTest() { PlayerSystemSettings::SetLocalName("ru"); }
};

// Returns the shared table by reference, so the tests read one copy and cannot alter it. A row
// added here is picked up by the three looping tests without further changes. Its expected text
// must assume "ru" unless the row passes a language itself.
const std::vector<KeyCase>& Catalogue() {
  // Filled on the first call and kept until the process ends. The closures capture nothing, so
  // none of them refers to a fixture that has since been destroyed.
  static const std::vector<KeyCase> cases = {
      {"SavedLevelInfo", [] { return PlayerPrefsKeys::SavedLevelInfo(LT::DailyLevel, "en"); }, "_SavedLevelInfo_en_DailyLevel"},
      {"AttributeValue", [] { return PlayerPrefsKeys::AttributeValue("rewarded.didera"); }, "attribute_key_rewarded.didera_value"},
      {"AttributeDate", [] { return PlayerPrefsKeys::AttributeDate("levelscount"); }, "attribute_key_levelscount_date"},
      {"LocaleLevelsSettingsLastLoadedLevelsUrl", [] { return PlayerPrefsKeys::LocaleLevelsSettingsLastLoadedLevelsUrl("levels_de"); }, "levels_de_LevelsConfig_LastLoadedLevelsUrl"},
      {"LocaleLevelsSettingsLastLoadedDictionaryUrl", [] { return PlayerPrefsKeys::LocaleLevelsSettingsLastLoadedDictionaryUrl("levels_de"); }, "levels_de_LevelsConfig_LastLoadedDictionaryUrl"},
      {"LocaleLevelsSettingsLastLoadedArchiveUrl", [] { return PlayerPrefsKeys::LocaleLevelsSettingsLastLoadedArchiveUrl("levels_de"); }, "levels_de_LevelsConfig_LastLoadedArchiveUrl"},
      {"RemoteConfigManagerLastLoadedConfigUrl", [] { return PlayerPrefsKeys::RemoteConfigManagerLastLoadedConfigUrl("rl_hints_settings"); }, "_RCM_rl_hints_settings_LastLoadedConfigUrl"},
      {"RemoteConfigManagerIsNewConfig", [] { return PlayerPrefsKeys::RemoteConfigManagerIsNewConfig("rl_hints_settings"); }, "_RCM_rl_hints_settings_NewConfig"},
      {"DebugStopConfigsLoad", [] { return std::string(PlayerPrefsKeys::kDebugStopConfigsLoad); }, "_Dbg_StopConfigsLoad"},
      {"MechanicsCreatedOnLevel", [] { return PlayerPrefsKeys::MechanicsCreatedOnLevel(LT::Simple, CM::CoinWords); }, "_CoinWords_CreatedOnLevel_ru_Simple"},
      {"MechanicsPositions", [] { return PlayerPrefsKeys::MechanicsPositions(LT::DailyLevel, CM::TarotCard); }, "_TarotCard_Positions_ru_DailyLevel"},
      {"MechanicsData", [] { return PlayerPrefsKeys::MechanicsData(LT::Simple, CM::CoinMidas); }, "_CoinMidas_Data_ru_Simple"},
      {"MechanicsTutorialLevelId", [] { return PlayerPrefsKeys::MechanicsTutorialLevelId(LT::SeparatedWord, CM::CursedWord); }, "_CursedWord_TutorialLevelId_ru_SeparatedWord"},
      {"MechanicsCurrentTutorialStep", [] { return PlayerPrefsKeys::MechanicsCurrentTutorialStep(CM::CoinMidas); }, "_CoinMidas_CurrentTutorialStep_"},
      {"NearestMechanicsWasChecked", [] { return PlayerPrefsKeys::NearestMechanicsWasChecked(); }, "_NearestMechanicsChecked_ru"},
      {"FireflyZeroValueShowed", [] { return std::string(PlayerPrefsKeys::kFireflyZeroValueShowed); }, "_FireflyZeroValueShowed"},
      {"TutorialActivity", [] { return PlayerPrefsKeys::TutorialActivity(Corvane::Tutorials::TutorialType::PlayButton); }, "TutorialSetting:PlayButton"},
      {"TutorialFalseCoinMidasWord", [] { return std::string(PlayerPrefsKeys::kTutorialFalseCoinMidasWord); }, "_TutorialFalseMidas"},
      {"DialogAlreadyShown", [] { return PlayerPrefsKeys::DialogAlreadyShown(Corvane::Dialogs::DialogType::RateUs); }, "_DialogAlreadyShown_RateUs"},
      {"LastSessionNumberTryToOpenDialog", [] { return PlayerPrefsKeys::LastSessionNumberTryToOpenDialog(Corvane::Dialogs::DialogType::RejectionConfirmation); }, "_LastSessionNumberTryToOpenDialog_RejectionConfirmation"},
      {"LevelInfoAnalyticPlayTime", [] { return PlayerPrefsKeys::LevelInfoAnalyticPlayTime(LT::Simple); }, "_LevelPlayTime_ru_Simple"},
      {"LevelInfoAnalyticSpendCoins", [] { return PlayerPrefsKeys::LevelInfoAnalyticSpendCoins(LT::DailyLevel); }, "_LevelSpendCoins_ru_DailyLevel"},
      {"LevelInfoAnalyticOpenDescriptionWords", [] { return PlayerPrefsKeys::LevelInfoAnalyticOpenDescriptionWords(LT::Simple); }, "_LevelDescriptionWords_ru_Simple"},
      {"SelectWordInfoAnalyticSecondsAfterLastFinding", [] { return PlayerPrefsKeys::SelectWordInfoAnalyticSecondsAfterLastFinding(LT::Simple); }, "_WordSecondsLastFinding_ru_Simple"},
      {"SelectWordInfoAnalyticIsHintUsed", [] { return PlayerPrefsKeys::SelectWordInfoAnalyticIsHintUsed(LT::DailyLevel); }, "_WordIsHintUsed_ru_DailyLevel"},
      {"SelectWordInfoAnalyticHaveHintedCharacters", [] { return std::string(PlayerPrefsKeys::kSelectWordInfoAnalyticHaveHintedCharacters); }, "_WordHaveHintedCharacters"},
      {"TrackDeadlockHintAnalyticItem", [] { return PlayerPrefsKeys::TrackDeadlockHintAnalyticItem(LT::Simple); }, "_TrackDeadLockItem_ru_Simple"},
      {"IapHistoryList", [] { return std::string(PlayerPrefsKeys::kIapHistoryList); }, "_IapList"},
      {"IapTotalRevenue", [] { return std::string(PlayerPrefsKeys::kIapTotalRevenue); }, "_IapTotalRevenue"},
      {"IapTotalCount", [] { return std::string(PlayerPrefsKeys::kIapTotalCount); }, "_IapTotalCount"},
      {"CurrentQuestTask", [] { return PlayerPrefsKeys::CurrentQuestTask(); }, "_ru_CurrQuestTask"},
      {"FirstQuestActivationDate", [] { return PlayerPrefsKeys::FirstQuestActivationDate(); }, "_ru_FirstQuestActivationDate"},
      {"CurrentQuestActivationDate", [] { return PlayerPrefsKeys::CurrentQuestActivationDate(); }, "_ru_CurrentQuestActivationDate"},
      {"QuestCurrentDelayStartsFromLevelInLocale", [] { return PlayerPrefsKeys::QuestCurrentDelayStartsFromLevelInLocale("pt"); }, "_pt_QuestCurrDelayLevel"},
      {"QuestDelayResetDate", [] { return PlayerPrefsKeys::QuestDelayResetDate(); }, "_ru_QuestDelayResetDate"},
      {"QuestActivationShowed", [] { return PlayerPrefsKeys::QuestActivationShowed(); }, "_ru_QuestActivationShowed"},
      {"QuestActivationButtonTransformData", [] { return PlayerPrefsKeys::QuestActivationButtonTransformData(); }, "_ru_QuestButtonTransformData"},
      {"QuestCategoryIteration", [] { return PlayerPrefsKeys::QuestCategoryIteration(); }, "_ru_QuestCategoryIteration"},
      {"LastSelectedQuestCategory", [] { return PlayerPrefsKeys::LastSelectedQuestCategory(); }, "_ru_LastSelectedQuestCategory"},
      {"LevelsToCalculateQuest", [] { return PlayerPrefsKeys::LevelsToCalculateQuest(); }, "_ru_LevelsToCalculateQuest"},
      {"QuestTaskProgress", [] { return PlayerPrefsKeys::QuestTaskProgress(); }, "_ru_QuestTaskProgress"},
      {"QuestOldTaskProgress", [] { return PlayerPrefsKeys::QuestOldTaskProgress(); }, "_ru_QuestOldTaskProgress"},
      {"QuestDialogSavedProgress", [] { return PlayerPrefsKeys::QuestDialogSavedProgress(); }, "_ru_QuestDialogSavedProgress"},
      {"FirstQuestsQueue", [] { return PlayerPrefsKeys::FirstQuestsQueue(); }, "_ru_FirstQuestQueue"},
      {"IsFirstQuestTaskCalculation", [] { return PlayerPrefsKeys::IsFirstQuestTaskCalculation(); }, "_ru_IsFirstQuestTaskCalculation"},
      {"VevovaDivozCount", [] { return std::string(PlayerPrefsKeys::kVevovaDivozCount); }, "_VevovaDivozCount"},
      {"DideraRewardedSpinsCount", [] { return std::string(PlayerPrefsKeys::kDideraRewardedSpinsCount); }, "_DideraRewardedSpinsCount"},
      {"DideraProbabilityChangeValue", [] { return std::string(PlayerPrefsKeys::kDideraProbabilityChangeValue); }, "_DideraProbabilityChangeValue"},
      {"DideraSaleFinish", [] { return std::string(PlayerPrefsKeys::kDideraSaleFinish); }, "_DideraSaleFinish"},
      {"DideraSaleDelayFinish", [] { return std::string(PlayerPrefsKeys::kDideraSaleDelayFinish); }, "_DideraSaleDelayFinish"},
      {"DideraSpinRecoveryCycleFinish", [] { return std::string(PlayerPrefsKeys::kDideraSpinRecoveryCycleFinish); }, "_DideraSpinRecoveryCycleFinish"},
      {"DideraDialogLastOpenLevel", [] { return std::string(PlayerPrefsKeys::kDideraDialogLastOpenLevel); }, "_DideraDialogLastOpenLevel"},
      {"PredictionGameEventOpenCooldownFinishDate", [] { return std::string(PlayerPrefsKeys::kPredictionGameEventOpenCooldownFinishDate); }, "_PredictionOpenCooldownFinishDate"},
      {"PredictionActivatedQuotes", [] { return std::string(PlayerPrefsKeys::kPredictionActivatedQuotes); }, "_PredictionActivatedQuotes"},
      {"PlacementsData", [] { return std::string(PlayerPrefsKeys::kPlacementsData); }, "_PlacementsData"},
      {"PlacementsDelayEndDate", [] { return std::string(PlayerPrefsKeys::kPlacementsDelayEndDate); }, "_PlacementsDelayEndDate"},
      {"CompletedNonConsumableTransactionIdList", [] { return std::string(PlayerPrefsKeys::kCompletedNonConsumableTransactionIdList); }, "_CompletedNonConsumableTransactionIdList"},
      {"StoreBundleItemPurchaseInProgressList", [] { return std::string(PlayerPrefsKeys::kStoreBundleItemPurchaseInProgressList); }, "_StoreBundleItemPurchaseInProgressList"},
      {"PurchaseControllerLocalizedPrices", [] { return std::string(PlayerPrefsKeys::kPurchaseControllerLocalizedPrices); }, "_PurchaseControllerLocalizedPrices"},
      {"OffersSaleFinishTime", [] { return std::string(PlayerPrefsKeys::kOffersSaleFinishTime); }, "_OffersSaleFinishTime"},
      {"OffersSavedSaleBundleItem", [] { return std::string(PlayerPrefsKeys::kOffersSavedSaleBundleItem); }, "_OffersSavedSaleBundleItem"},
      {"OffersSavedSaleBundleItemPlacement", [] { return std::string(PlayerPrefsKeys::kOffersSavedSaleBundleItemPlacement); }, "_OffersSavedSaleBundleItemPlacement"},
      {"OffersAnythingWasBoughtInSavedSaleBundleItem", [] { return std::string(PlayerPrefsKeys::kOffersAnythingWasBoughtInSavedSaleBundleItem); }, "_OffersAnythingWasBoughtInSavedSaleBundleItem"},
      {"ConfirmationDialogCooldownFinishDate", [] { return PlayerPrefsKeys::ConfirmationDialogCooldownFinishDate(Corvane::Modules::Offers::RejectionDialogType::InstantSale); }, "_ConfirmationDialog_InstantSale_CooldownFinishDate"},
      {"RewardedCoinsButtonRewardsPerLevelReceived", [] {
         // A reference is needed: the key is built from this static member, so changing a copy
         // would leave the key on whatever level type happened to be selected.
         auto& selected = Corvane::Screens::GameScreenHelper::SelectedLevelType;
         auto before = std::exchange(selected, LT::DailyLevel);
         // The member takes no level type, unlike MechanicsData, so the selection above supplies
         // the "DailyLevel" ending. The result is kept in a local because the selection has to be
         // put back before returning.
         std::string key = PlayerPrefsKeys::RewardedCoinsButtonRewardsPerLevelReceived();
         // The selection outlives the test, so leaving DailyLevel in it would leak into whatever
         // reads it next.
         selected = before;
         return key;
       }, "_RewCoinsButtonRewReceived_DailyLevel"},
      {"RewardedCoinsButtonConfirmationShown", [] { return std::string(PlayerPrefsKeys::kRewardedCoinsButtonConfirmationShown); }, "_RewCoinsButtonConfirmationShown"},
      {"RewardedCoinsButtonClicked", [] { return std::string(PlayerPrefsKeys::kRewardedCoinsButtonClicked); }, "_RewCoinsButtonClicked"},
      {"ShopButtonLastCheckedSaleFinishDate", [] { return std::string(PlayerPrefsKeys::kShopButtonLastCheckedSaleFinishDate); }, "_ShopButtonLastCheckedSaleFinishDate"},
      {"CloudSaveForApply", [] { return std::string(PlayerPrefsKeys::kCloudSaveForApply); }, "_CloudSaveForApply"},
      {"DebugForceAds", [] { return std::string(PlayerPrefsKeys::kDebugForceAds); }, "_Dbg_ForceAds"},
      {"CurrentDictionaryVersion", [] { return PlayerPrefsKeys::CurrentDictionaryVersion("en"); }, "_CurrentDictionaryVersionen"},
      {"DebugRandomSeedBeforePlaying", [] { return std::string(PlayerPrefsKeys::kDebugRandomSeedBeforePlaying); }, "_Dbg_RndmSeedBeforePlay"},
      {"DebugOfferWithoutOrderActivationInfo", [] { return std::string(PlayerPrefsKeys::kDebugOfferWithoutOrderActivationInfo); }, "_Dbg_OfferWithoutOrder"},
      {"DebugQuestActivity", [] { return PlayerPrefsKeys::DebugQuestActivity(QT::OpenXExtraWords); }, "_Dbg_Quest_OpenXExtraWords"},
      {"DebugFirstQuestLevelsDelay", [] { return std::string(PlayerPrefsKeys::kDebugFirstQuestLevelsDelay); }, "_Dbg_Quest_FirstDelay"},
      {"DebugNextQuestLevelsDelay", [] { return std::string(PlayerPrefsKeys::kDebugNextQuestLevelsDelay); }, "_Dbg_Quest_NextDelay"},
      {"DebugDifficultyConstMultiplier", [] { return PlayerPrefsKeys::DebugDifficultyConstMultiplier(QT::OpenXLetters); }, "_Dbg_Quest_OpenXLetters_DifficultyMultiplier"},
  };
  return cases;
}

// Order, separators and spelling all count. CurrentDictionaryVersion("en") has no separator before
// the language and must give "_CurrentDictionaryVersionen", and MechanicsCurrentTutorialStep ends
// in an underscore with nothing after it.
TEST_F(PlayerPrefsKeysTest, EveryMemberGivesItsExactKey) {
  // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run reports each wrong
  // key. The name is appended because the source line is the same for all rows.
  for (const auto& c : Catalogue()) EXPECT_EQ(c.build(), c.expected) << c.member;
}

// The levels-pack URL keys begin with the caller's remote key instead.
// The player attributes' keys have their own "attribute_key_" form.
TEST_F(PlayerPrefsKeysTest, OnlyTheTutorialKeyLacksTheLeadingUnderscore) {
  for (const auto& c : Catalogue()) {
    // rfind with position 0 can match only at the start of the text, so this is a starts-with
    // test. It takes out three rows.
    if (std::string(c.member).rfind("LocaleLevelsSettings", 0) == 0) continue;
    // Matches AttributeValue and AttributeDate; no other name in the table starts this way.
    if (std::string(c.member).rfind("Attribute", 0) == 0) continue;
    // Looks at the expected column, not at a freshly built key; the exact-key test ties the two
    // together.
    bool underscore = c.expected.rfind('_', 0) == 0;
    // Comparing two booleans checks both directions: other rows fail without the underscore, and
    // TutorialActivity fails if it gains one. The name is matched in full, since
    // TutorialFalseCoinMidasWord also begins with "Tutorial" but does carry the underscore.
    EXPECT_EQ(underscore, std::string(c.member) != "TutorialActivity") << c.member;
  }
}

// Shows that the language is read anew on each call: the same calls give other texts after the
// switch, with nothing reset in between. Two key shapes are covered, one with the language in
// front and one with it in the middle.
TEST_F(PlayerPrefsKeysTest, PerLanguageKeysFollowALanguageSwitch) {
  EXPECT_EQ(PlayerPrefsKeys::Locale(), "ru");
  std::string ruQuest = PlayerPrefsKeys::QuestTaskProgress();
  std::string ruMechanic = PlayerPrefsKeys::MechanicsData(LT::Simple, CM::CoinMidas);
  PlayerSystemSettings::SetLocalName("de");
  EXPECT_EQ(PlayerPrefsKeys::QuestTaskProgress(), "_de_QuestTaskProgress");
  // The earlier key was a different one, so progress kept for "ru" is neither read nor overwritten
  // under "de".
  EXPECT_NE(PlayerPrefsKeys::QuestTaskProgress(), ruQuest);
  EXPECT_EQ(PlayerPrefsKeys::MechanicsData(LT::Simple, CM::CoinMidas), "_CoinMidas_Data_de_Simple");
  EXPECT_NE(PlayerPrefsKeys::MechanicsData(LT::Simple, CM::CoinMidas), ruMechanic);
}

// Guards against a key builder that creates an entry or flushes the store as a side effect. It
// relies on the fixture starting without values under the listed keys, since HasKey must be false
// for each of them.
TEST_F(PlayerPrefsKeysTest, BuildingAKeyTouchesNoStoredValue) {
  // Measured here rather than assumed to be zero, because the fixture has already written the
  // language.
  size_t saves = kiln::PlayerPrefs::Store().SaveCount();
  // The argument is evaluated first, so an entry that build() stored under its own key would be
  // found.
  for (const auto& c : Catalogue()) EXPECT_FALSE(kiln::PlayerPrefs::HasKey(c.build())) << c.member;
  // Catches a save that the loop cannot see, such as one made for a different key.
  EXPECT_EQ(kiln::PlayerPrefs::Store().SaveCount(), saves);
}

}  // namespace
}  // namespace data_tests
