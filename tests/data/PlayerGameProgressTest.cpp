/*
 * Exercises how level progress, crossword states, the daily-level record and the word dictionary
 * are kept under PlayerPrefs keys that end in a language code. The tests write through the
 * progress singleton, then check the raw stored value, the recorded events, the cloud-save count,
 * the level attribute or the error log. They count on blank storage, a zero save count and "en" as
 * the current language at the start. Damaged storage is planted directly through PlayerPrefs, and
 * reads must then fall back to a new record or an empty dictionary.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/attribution/IntegerAttribute.h"
#include "analytics/segmentation/AttributeNames.h"
#include "data/PlayerGameProgress.h"
#include "engine/Json.h"
#include "engine/PlayerPrefs.h"
#include "tests/data/DataFixture.h"

namespace data_tests {
namespace {

using Corvane::Models::Data::PlayerGameProgress;
using Corvane::Models::Data::Settings::PlayerSystemSettings;
using Corvane::Modules::DailyLevel::DailyLevelInfo;
using Corvane::Modules::Segmentation::AttributeNames;
using kiln::PlayerPrefs;
using Quorvex::UserAttribution::Attributes::IntegerAttribute;
using Words = std::vector<std::string>;

class PlayerGameProgressTest : public DataTest {
 protected:
  // The limit of 10 is above what the other tests add, so trimming shows up just in the test that
  // lowers it. Both handlers write to one recorder, which lets a test compare the order of
  // different events.
  PlayerGameProgressTest() {
    Registry().GamePlaySettings.GameDictionaryMaxWordsCount = 10;
    tokens += progress.UnlockedLevelIdChanged.Add([this] { events("UnlockedLevelIdChanged"); });
    tokens += progress.OnLevelCompleted.Add([this] { events("OnLevelCompleted"); });
  }

  PlayerGameProgress& progress = PlayerGameProgress::Instance();
  testing_support::Recorder events;
  // Declared after events and so destroyed before it; the handlers held here capture this and
  // write into events.
  kiln::SubscriptionBag tokens;
};

TEST_F(PlayerGameProgressTest, UnlockedLevelNeverFallsButEveryWriteReportsAndRequestsASave) {
  progress.UnlockedLevelId(7);
  // Taken after the first write, so the expected saves + 1 counts the lower write alone.
  size_t saves = CloudSaves();
  events.Clear();
  progress.UnlockedLevelId(5);
  EXPECT_EQ(progress.UnlockedLevelId(), 7);
  EXPECT_EQ(CloudSaves(), saves + 1);
  EXPECT_EQ(events.calls, Words{"UnlockedLevelIdChanged"});
  EXPECT_EQ(Attribute<IntegerAttribute>(AttributeNames::LevelId).Value, 7);
}

TEST_F(PlayerGameProgressTest, SetUnlockedLevelFlushesAndSetsTheAttributeWithoutEvents) {
  size_t flushes = PlayerPrefs::Store().SaveCount();
  progress.SetUnlockedLevelId("de", 3);
  EXPECT_EQ(PlayerPrefs::GetInt("_UnlockedLevelIdPropertyName_de"), 3);
  // At least one flush is required, not an exact number.
  EXPECT_GT(PlayerPrefs::Store().SaveCount(), flushes);
  // The attribute takes the "de" level although the current language is "en".
  EXPECT_EQ(Attribute<IntegerAttribute>(AttributeNames::LevelId).Value, 3);
  EXPECT_EQ(progress.UnlockedLevelIdWithLocale("de"), 3);
  EXPECT_EQ(progress.UnlockedLevelId(), 0);  // "en" is its own
  EXPECT_TRUE(events.calls.empty());
  EXPECT_EQ(CloudSaves(), 0u);
}

TEST_F(PlayerGameProgressTest, CompletingAMainLevelRaisesTheLevelFirst) {
  progress.LevelCompleted(true);
  EXPECT_EQ(progress.UnlockedLevelId(), 1);
  // The comparison is ordered: the level goes from 0 to 1 and is announced before the completion.
  EXPECT_EQ(events.calls, (Words{"UnlockedLevelIdChanged", "OnLevelCompleted"}));
  EXPECT_EQ(CloudSaves(), 1u);
}

TEST_F(PlayerGameProgressTest, CompletingADailyLevelOnlyReportsIt) {
  progress.LevelCompleted(false);
  EXPECT_EQ(progress.UnlockedLevelId(), 0);
  EXPECT_EQ(events.calls, Words{"OnLevelCompleted"});
  EXPECT_EQ(CloudSaves(), 0u);
}

TEST_F(PlayerGameProgressTest, CrosswordStatesArePerLanguageAndReset) {
  progress.CrosswordState("{\"main\":1}");
  progress.DailyLevelCrosswordState("{\"daily\":1}");
  EXPECT_EQ(PlayerPrefs::GetString("_CrosswordStatePropertyName_en"), "{\"main\":1}");
  EXPECT_EQ(PlayerPrefs::GetString("_DailyLevelCrosswordStatePropertyName_en"), "{\"daily\":1}");
  PlayerSystemSettings::SetLocalName("ru");
  EXPECT_EQ(progress.CrosswordState(), "");
  EXPECT_EQ(progress.DailyLevelCrosswordState(), "");
  // Back to "en" before the resets, otherwise the empty reads below would merely repeat the "ru"
  // result.
  PlayerSystemSettings::SetLocalName("en");
  progress.ResetCrosswordState("en");
  progress.ResetDailyLevelCrosswordState("en");
  EXPECT_EQ(progress.CrosswordState(), "");
  EXPECT_EQ(progress.DailyLevelCrosswordState(), "");
}

TEST_F(PlayerGameProgressTest, NoDailyRecordReadsAsANewOne) {
  DailyLevelInfo record = progress.DailyLevelInfo();
  EXPECT_EQ(record.LevelId, -1);
  EXPECT_EQ(record.PotionMaxStarsCount, -1);
  EXPECT_EQ(record.ResetLevelTimestamp, 0);
  EXPECT_TRUE(record.ExcludedLevelIds.empty());
}

TEST_F(PlayerGameProgressTest, DailyRecordRoundTripsAsJsonOfItsFields) {
  DailyLevelInfo record;
  record.LevelId = 12;
  record.ChestKeysCount = 2;
  // Far above the 32-bit maximum of 2147483647, so the field has to stay 64-bit through the JSON.
  record.ResetLevelTimestamp = 638400000000000000;
  record.CharacterName = "Owl";
  // Unsorted on purpose of the check below: 12 before 4 must come back in the same order.
  record.ExcludedLevelIds = {12, 4};
  progress.DailyLevelInfo(record);
  // Parsed rather than compared as text, so key order and spacing in the stored JSON don't matter.
  auto stored = kiln::Json::parse(PlayerPrefs::GetString("_DailyLevelInfoPropertyName_en"));
  EXPECT_EQ(stored["LevelId"], 12);
  EXPECT_EQ(stored["ExcludedLevelIds"], kiln::Json::parse("[12,4]"));
  DailyLevelInfo back = progress.DailyLevelInfo();
  EXPECT_EQ(back.LevelId, 12);
  EXPECT_EQ(back.ResetLevelTimestamp, 638400000000000000);
  EXPECT_EQ(back.CharacterName, "Owl");
  EXPECT_EQ(back.ExcludedLevelIds, (std::vector<int>{12, 4}));
  EXPECT_EQ(progress.DailyLevelInfoWithLocale("fr").LevelId, -1);
}

TEST_F(PlayerGameProgressTest, OnlyAChangedChestKeyCountRequestsACloudSave) {
  DailyLevelInfo record;
  // A new record holds 0 keys, so storing 1 is a change and requests the first save. The next
  // write alters the stars but leaves the keys at 1, and the count stays put.
  record.ChestKeysCount = 1;
  progress.DailyLevelInfo(record);
  EXPECT_EQ(CloudSaves(), 1u);
  record.LevelStarsCount = 3;
  progress.DailyLevelInfo(record);
  EXPECT_EQ(CloudSaves(), 1u);
  progress.SetDailyLevelInfo("en", DailyLevelInfo{});  // the per-language store requests nothing
  EXPECT_EQ(CloudSaves(), 1u);
  progress.ResetDailyLevelInfo("en");
  // The default "x" would come back if the key were gone, so a reset has to leave an empty string
  // stored.
  EXPECT_EQ(PlayerPrefs::GetString("_DailyLevelInfoPropertyName_en", "x"), "");
}

// Columns: what damaged storage left under the daily-level key.
class DamagedDailyRecord : public PlayerGameProgressTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DamagedDailyRecord, ReadsAsANewRecordWithAnErrorLog) {
  PlayerPrefs::SetString("_DailyLevelInfoPropertyName_en", GetParam());
  DailyLevelInfo record = progress.DailyLevelInfo();
  // One of the texts holds a valid LevelId of 5 beside a bad key count. Expecting -1 there means a
  // record is dropped whole, not read field by field.
  EXPECT_EQ(record.LevelId, -1);
  EXPECT_EQ(record.ChestKeysCount, 0);
  EXPECT_TRUE(log.ContainsError("[PlayerGameProgress]"));
}

// In order: a truncated object, an array in place of an object, plain text, a field of the wrong
// type, and invalid UTF-8, where the lead byte C3 isn't followed by a continuation byte.
INSTANTIATE_TEST_SUITE_P(Texts, DamagedDailyRecord,
                         ::testing::Values("{\"LevelId\": 5, \"ChestKeysCount\":", "[1,2]", "not json",
                                           "{\"LevelId\": 5, \"ChestKeysCount\": \"many\"}", "\xC3\x28"));

TEST_F(PlayerGameProgressTest, DailyRecordOfAnotherStoredKindReadsAsNew) {
  PlayerPrefs::SetInt("_DailyLevelInfoPropertyName_en", 4);
  EXPECT_EQ(progress.DailyLevelInfo().LevelId, -1);
  EXPECT_TRUE(log.ContainsError("[PlayerGameProgress]"));
}

TEST_F(PlayerGameProgressTest, AWordMovesToTheFrontInsteadOfRepeating) {
  progress.AddWordToGameDictionary("owl");
  progress.AddWordToGameDictionary("lamp");
  // The list is newest first: "owl", then "lamp;owl", and the repeat moves "owl" ahead to give
  // "owl;lamp".
  progress.AddWordToGameDictionary("owl");
  EXPECT_EQ(progress.GameDictionary(), (Words{"owl", "lamp"}));
  EXPECT_EQ(PlayerPrefs::GetString("_GameDictionaryPropertyName_en"), "owl;lamp");
}

TEST_F(PlayerGameProgressTest, AWordIsStoredTrimmedInLowerCase) {
  // Lower-casing must reach beyond ASCII, and the tab is trimmed like the spaces. The all-blank
  // word adds no entry, which leaves two.
  progress.AddWordToGameDictionary("  ЁЛКА\t");
  progress.AddWordToGameDictionary(" Straße ");
  progress.AddWordToGameDictionary("   ");
  EXPECT_EQ(progress.GameDictionary(), (Words{"straße", "ёлка"}));
}

TEST_F(PlayerGameProgressTest, TheWordLimitDropsTheOldest) {
  Registry().GamePlaySettings.GameDictionaryMaxWordsCount = 3;
  // With a limit of 3, "four" enters at the front and pushes "one" off the end.
  for (const char* word : {"one", "two", "three", "four"}) progress.AddWordToGameDictionary(word);
  EXPECT_EQ(progress.GameDictionary(), (Words{"four", "three", "two"}));
}

TEST_F(PlayerGameProgressTest, StoredSeparatorsAndBlanksGiveNoEntries) {
  PlayerPrefs::SetString("_GameDictionaryPropertyName_en", ";;owl;; ;lamp;");
  EXPECT_EQ(progress.GameDictionary(), (Words{"owl", "lamp"}));
}

TEST_F(PlayerGameProgressTest, DamagedDictionaryReadsAsEmptyWithAnErrorLog) {
  PlayerPrefs::SetFloat("_GameDictionaryPropertyName_en", 1.5f);
  EXPECT_TRUE(progress.GameDictionary().empty());
  EXPECT_TRUE(log.ContainsError("[PlayerGameProgress]"));
  // Cleared so that the second check can't pass on the error logged for the float.
  log.Clear();
  // FF and FE can't occur in UTF-8. One bad entry voids the whole list, including the readable
  // "owl" and "lamp".
  PlayerPrefs::SetString("_GameDictionaryPropertyName_en", "owl;\xFF\xFE;lamp");
  EXPECT_TRUE(progress.GameDictionary().empty());
  EXPECT_TRUE(log.ContainsError("[PlayerGameProgress]"));
  // A word added after damage starts a sound dictionary.
  progress.AddWordToGameDictionary("owl");
  EXPECT_EQ(progress.GameDictionary(), Words{"owl"});
}

TEST_F(PlayerGameProgressTest, EachLanguageKeepsItsOwnProgress) {
  progress.UnlockedLevelId(4);
  progress.AddWordToGameDictionary("owl");
  DailyLevelInfo record;
  record.LevelId = 9;
  progress.DailyLevelInfo(record);
  PlayerSystemSettings::SetLocalName("es");
  EXPECT_EQ(progress.UnlockedLevelId(), 0);
  EXPECT_TRUE(progress.GameDictionary().empty());
  EXPECT_EQ(progress.DailyLevelInfo().LevelId, -1);
  progress.AddWordToGameDictionary("búho");
  // Read while "es" is current, so the locale argument decides the key, not the active language.
  EXPECT_EQ(progress.GameDictionaryWithLocale("en"), Words{"owl"});
  EXPECT_EQ(progress.GameDictionaryWithLocale("es"), Words{"búho"});
  EXPECT_EQ(progress.UnlockedLevelIdWithLocale("en"), 4);
}

}  // namespace
}  // namespace data_tests
