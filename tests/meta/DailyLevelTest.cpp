// The daily level's rules: the chest's contents and dates, potions and their reward,
// the progress-based choices, the character draw, the level choice with its
// fallbacks, and the check that keeps unusable settings out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/LevelInfo.h"
#include "data/PlayerGameProgress.h"
#include "data/PlayerInventory.h"
#include "data/settings/GameSettings.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "data/LevelPackFixture.h"
#include "meta/dailylevel/DailyLevelInfo.h"
#include "support/EngineFixture.h"
#include "analytics/attribution/IntegerDateAttributeArray.h"
#include "analytics/segmentation/AttributeNames.h"
#include "analytics/segmentation/Segment.h"

namespace {

using Corvane::Models::PlayerItem;
using Corvane::Models::Data::PlayerGameProgress;
using Corvane::Models::Data::PlayerInventory;
using Corvane::Models::Data::Settings::GameSettings;
using Corvane::Models::Data::Settings::DailyLevel::DailyLevelSettings;
using namespace Corvane::Modules::DailyLevel;

DailyLevelSettings& Settings() { return GameSettings::Instance().DailyLevelSettings; }

class DailyLevelTest : public testing_support::EngineTest {
 protected:
  // In SetUp, so that a fixture built on this one has made its localization before
  // the settings registry first reads the languages.
  void SetUp() override {
    // Assigned afresh before each test, since some tests overwrite these shared settings.
    // ChestRewards is not among them, so a test that needs it sets it.
    auto& s = Settings();
    s.LevelRestrictions = {{4, 5, 0}};
    s.PotionRecipes = {{0, 5, 5}};
    // The number is the unlocking chapter: at chapter 0 only the first two can be drawn, and the
    // Joker joins at chapter 1.
    s.Characters = {{"WitchProfessor", 0}, {"BeeQueen", 0}, {"Joker", 1}};
    s.CoinsPerPotionStarReward = 10;
    s.KeysPerPotionReward = 2;
    s.MaxExcludeLevelCount = 3;
    kiln::Random::Seed(5);
  }
  // Local time is UTC here.
  void SetNow(int year, int month, int day, int hour, int minute) {
    clock.SetUtcNow(kiln::DateTime(year, month, day, hour, minute, 0, kiln::DateTimeKind::Utc));
  }
};

// Columns: factor, minimum, keys, amount.
struct ChestCase {
  float factor;
  int minValue;
  int keys;
  int amount;
};
class ChestAmount : public ::testing::TestWithParam<ChestCase> {};

TEST_P(ChestAmount, IsTheLargerOfTheMinimumAndTheRoundedProduct) {
  const auto& c = GetParam();
  EXPECT_EQ((DailyLevelChestRewardInfo{"Coins", c.factor, c.minValue}.Amount(c.keys)), c.amount);
}

// Halves round to the even neighbour: 0.5 x 5 = 2.5 gives 2, but 0.5 x 7 = 3.5 gives 4. In the
// third row 0.5 x 2 = 1 is raised to the minimum of 3; in the last, 50 x 3 = 150 beats 100.
INSTANTIATE_TEST_SUITE_P(Table, ChestAmount,
                         ::testing::Values(ChestCase{0.5f, 0, 5, 2}, ChestCase{0.5f, 0, 7, 4}, ChestCase{0.5f, 3, 2, 3},
                                           ChestCase{0.5f, 0, 0, 0}, ChestCase{50, 100, 3, 150}));

TEST_F(DailyLevelTest, TheChestHoldsOnlyNamedItemsWithAPositiveAmount) {
  // One key brings Coins to 50, raised to 100. Sword would have an amount of 5, so only its name,
  // which matches no item, keeps it out, even at four keys.
  Settings().ChestRewards = {{"Coins", 50, 100}, {"Rocket", 0.5f, 0}, {"Sword", 1, 5}, {"Wand", 0.5f, 0}};
  auto items = Settings().ChestItems(1);  // a rocket and a wand of 0.5 each round to 0
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].ItemType, PlayerItem::Coins);
  EXPECT_EQ(items[0].Amount, 100);
  EXPECT_FALSE(items[0].IsLocked);
  EXPECT_EQ(Settings().ChestItems(4).size(), 3u);
}

// A reset chest is due on the first of the following month, so a December reset has to carry into
// the next year.
TEST_F(DailyLevelTest, AChestFilledOnNewYearsEveOpensAtMidnight) {
  SetNow(2026, 12, 31, 23, 59);
  DailyLevelInfo info;
  info.ChestKeysCount = 4;
  info.ResetChest();
  EXPECT_EQ(info.ChestKeysCount, 0);
  EXPECT_EQ(info.ChestOpenTime().Ticks(), kiln::DateTime(2027, 1, 1).Ticks());
  EXPECT_FALSE(info.IsChestReady());
  // The open time itself already counts as ready.
  SetNow(2027, 1, 1, 0, 0);
  EXPECT_TRUE(info.IsChestReady());
}

// Columns: stored ChestMonth, the month now, ready.
struct ChestMonthCase {
  int chestMonth;
  int month;
  bool ready;
};
class OlderChestRecord : public DailyLevelTest, public ::testing::WithParamInterface<ChestMonthCase> {};

TEST_P(OlderChestRecord, OpensInItsMonthAndNotBefore) {
  const auto& c = GetParam();
  SetNow(2026, c.month, 15, 12, 0);
  DailyLevelInfo info;  // a record from before the open date: ChestOpenTimestamp 0
  info.ChestMonth = c.chestMonth;
  EXPECT_EQ(info.IsChestReady(), c.ready);
}

// Month numbers wrap at the year's end, so a plain "now >= stored" would be wrong twice: a January
// chest seen in December still waits (12 >= 1 would open it), and a December chest seen in January
// is due (1 >= 12 would keep it shut).
INSTANTIATE_TEST_SUITE_P(Table, OlderChestRecord,
                         ::testing::Values(ChestMonthCase{1, 12, false}, ChestMonthCase{1, 1, true},
                                           ChestMonthCase{1, 2, true}, ChestMonthCase{6, 5, false},
                                           ChestMonthCase{6, 6, true}, ChestMonthCase{6, 9, true},
                                           ChestMonthCase{12, 11, false}, ChestMonthCase{12, 1, true}));

TEST_F(DailyLevelTest, AnOpenedChestEmptiesRunsToNextMonthAndCountsToday) {
  using Corvane::Modules::Segmentation::AttributeNames;
  using Quorvex::UserAttribution::Attributes::IntegerDateAttributeArray;
  auto* chests = Corvane::Modules::Segmentation::Segment::Instance().Get<IntegerDateAttributeArray>(
      AttributeNames::kDailyChests);
  ASSERT_NE(chests, nullptr);
  // The attribute belongs to a shared instance and may already hold counts, so the growth is
  // checked, not the total.
  const double before = chests->SumInternal();
  SetNow(2027, 3, 1, 9, 0);
  DailyLevelInfo info;
  info.ChestKeysCount = 6;
  info.ChestOpenTimestamp = kiln::DateTime(2027, 3, 1).Ticks();
  ASSERT_TRUE(info.IsChestReady());
  info.ChestOpened();
  // Read back from the player's progress, not from info, which shows that ChestOpened also saves
  // the record.
  DailyLevelInfo stored = PlayerGameProgress::Instance().DailyLevelInfo();
  EXPECT_EQ(stored.ChestKeysCount, 0);
  EXPECT_EQ(stored.ChestOpenTime().Ticks(), kiln::DateTime(2027, 4, 1).Ticks());
  EXPECT_FALSE(stored.IsChestReady());
  EXPECT_EQ(chests->SumInternal(), before + 1);
}

TEST_F(DailyLevelTest, ANewRecordHasNoPotionNoLevelAndAChestDueNextMonth) {
  SetNow(2026, 12, 28, 10, 0);
  DailyLevelInfo info = PlayerGameProgress::Instance().DailyLevelInfo();
  EXPECT_FALSE(info.HasActivePotion());
  EXPECT_FALSE(info.HasLevelId());
  EXPECT_TRUE(info.IsLevelAvailable());
  EXPECT_FALSE(info.IsChestReady());
  EXPECT_EQ(info.ChestOpenTime().Ticks(), kiln::DateTime(2027, 1, 1).Ticks());
}

TEST_F(DailyLevelTest, ACompletedPotionCarriesTheSurplusAndPaysCoinsAndKeys) {
  DailyLevelInfo info;
  info.PotionMaxStarsCount = 5;
  info.PotionStarsCount = 7;
  info.ChestKeysCount = 1;
  const int coins = PlayerInventory::Instance().CoinsCount();
  ASSERT_TRUE(info.IsPotionComplete());
  // Five of the seven stars are used up and 2 carry over. The coins follow the potion's size, 5 x
  // 10 = 50, not the 7 stars collected, and the 2 keys raise the chest from 1 to 3.
  DailyLevelPotionReward reward = info.CompletePotion(4);
  EXPECT_EQ(reward.Coins, 50);
  EXPECT_EQ(reward.Keys, 2);
  EXPECT_EQ(info.PotionStarsCount, 2);
  EXPECT_EQ(info.ChestKeysCount, 3);
  EXPECT_EQ(info.TotalPotionsComplete, 1);
  EXPECT_EQ(info.PotionMaxStarsCount, 5);
  EXPECT_FALSE(info.IsPotionComplete());
  EXPECT_EQ(PlayerInventory::Instance().CoinsCount(), coins + 50);
  DailyLevelInfo stored = PlayerGameProgress::Instance().DailyLevelInfo();
  EXPECT_EQ(stored.PotionStarsCount, 2);
  EXPECT_EQ(stored.ChestKeysCount, 3);
  EXPECT_EQ(stored.CharacterName, info.CharacterName);
}

TEST_F(DailyLevelTest, TheEntryInForceIsTheFirstOfTheGreatestThresholdReached) {
  // The third number is the count of completed potions an entry needs. With 4 completed, both
  // entries that need 3 are reached and the first of them wins: a minimum of 5 words, not 6.
  Settings().LevelRestrictions = {{4, 5, 0}, {5, 6, 3}, {6, 7, 3}};
  DailyLevelInfo info;
  info.TotalPotionsComplete = 4;
  EXPECT_EQ(info.GetLevelRestriction().MinWordsCount, 5);
  // With 0 completed potions neither entry is reached, and the first one serves as the default.
  Settings().LevelRestrictions = {{4, 5, 2}, {5, 6, 3}};
  info.TotalPotionsComplete = 0;
  EXPECT_EQ(info.GetLevelRestriction().MinWordsCount, 4);
  // In a recipe the threshold comes first. Two completed potions meet the threshold of 2 exactly,
  // so the size is 8.
  Settings().PotionRecipes = {{0, 1, 1}, {2, 8, 8}};
  info.TotalPotionsComplete = 2;
  info.GenerateNewPotion(3);
  EXPECT_EQ(info.PotionMaxStarsCount, 8);
  EXPECT_GE(info.PotionIndex, 0);
  EXPECT_LT(info.PotionIndex, 3);
}

TEST_F(DailyLevelTest, TheLeastUsedCharacterIsDrawnAndNeverTwiceInARowOfTwo) {
  DailyLevelInfo info;
  const DailyLevelCharacter first = info.GetCharacter(0);
  ASSERT_TRUE(first == DailyLevelCharacter::WitchProfessor || first == DailyLevelCharacter::BeeQueen);
  const DailyLevelCharacter other =
      first == DailyLevelCharacter::WitchProfessor ? DailyLevelCharacter::BeeQueen : DailyLevelCharacter::WitchProfessor;
  // The draw leaves the chosen character at 2 and the other unlocked one at 1, so taking part in a
  // draw already counts as one use.
  EXPECT_EQ(DailyLevelInfo::CharacterUseCount(kiln::EnumName(first)), 2);
  EXPECT_EQ(DailyLevelInfo::CharacterUseCount(kiln::EnumName(other)), 1);
  EXPECT_EQ(DailyLevelInfo::CharacterUseCount("Joker"), 0) << "not unlocked at chapter 0";
  EXPECT_EQ(info.GetCharacter(0), other);
  // Both stand at 2 by now, and the tie goes to the one that was not drawn last.
  EXPECT_EQ(info.GetCharacter(0), first);
  // A newly unlocked character has the fewest uses.
  EXPECT_EQ(info.GetCharacter(1), DailyLevelCharacter::Joker);
  Settings().Characters = {{"Nobody", 0}};
  EXPECT_EQ(info.GetCharacter(0), DailyLevelCharacter::None);
}

TEST_F(DailyLevelTest, ExcludedLevelsKeepTheNewest) {
  DailyLevelInfo info;
  // Each id goes in at the front and the list is cut to three from the back: 4, 3, 2 becomes 5, 4,
  // 3.
  for (int id : {1, 2, 3, 4, 5}) info.ExcludeLevel(id);
  EXPECT_EQ(info.ExcludedLevelIds, (std::vector<int>{5, 4, 3}));
}

// Columns: what the layer's JSON holds, whether it applies.
struct CheckCase {
  const char* name;
  const char* json;
  bool applies;
};
class SettingsCheck : public DailyLevelTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(SettingsCheck, KeepsUnusableListsOut) {
  DailyLevelSettings settings = Settings();
  // 10 differs from the 3 in each layer, so a refused layer that was applied in part would show.
  settings.UnlockLevelId = 10;
  EXPECT_EQ(settings.ApplyJson(GetParam().json), GetParam().applies);
  EXPECT_EQ(settings.UnlockLevelId, GetParam().applies ? 3 : 10) << "a refused layer changes nothing";
}

// In the last row each entry fails for its own reason: Joker is a known name but unlocks at
// chapter 1, and Sword is due at chapter 0 but names no character. Chapter 0 would have nobody to
// draw.
INSTANTIATE_TEST_SUITE_P(
    Table, SettingsCheck,
    ::testing::Values(
        CheckCase{"Usable", R"({"UnlockLevelId": 3})", true},
        CheckCase{"NoRestrictions", R"({"UnlockLevelId": 3, "LevelRestrictions": []})", false},
        CheckCase{"NoRecipes", R"({"UnlockLevelId": 3, "PotionRecipes": []})", false},
        CheckCase{"NoCharacters", R"({"UnlockLevelId": 3, "Characters": []})", false},
        CheckCase{"NoneInTheFirstChapter",
                  R"({"UnlockLevelId": 3, "Characters": [{"CharacterName": "Joker", "UnlockChapterId": 1},
                      {"CharacterName": "Sword", "UnlockChapterId": 0}]})",
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

using DailyLevelChoice = level_tests::LevelsFixture<DailyLevelTest>;

TEST_F(DailyLevelChoice, AChosenLevelStaysChosenAndIsExcludedFromTheNextDraw) {
  DailyLevelInfo info = PlayerGameProgress::Instance().DailyLevelInfo();
  auto level = info.ChooseLevel();
  ASSERT_TRUE(level && level->IsComplete());
  EXPECT_EQ(level->Type, level_tests::LevelType::DailyLevel);
  EXPECT_GE(level->Words.size(), 4u);
  DailyLevelInfo stored = PlayerGameProgress::Instance().DailyLevelInfo();
  EXPECT_EQ(stored.LevelId, level->LevelId());
  EXPECT_EQ(stored.ExcludedLevelIds, std::vector<int>{level->LevelId()});
  // The stored record already holds a level id, so ChooseLevel returns that level without a new
  // draw, although the id is on the excluded list.
  EXPECT_EQ(stored.ChooseLevel()->LevelId(), level->LevelId());
}

TEST_F(DailyLevelChoice, WhenNoLevelIsLeftTheExclusionsThenTheRestrictionAreDropped) {
  using level_tests::CrossLevel;
  InstallDownloadedPack("en", level_tests::PackText({CrossLevel("a", "cat", "cot"), CrossLevel("b", "dog", "dim")}),
                        "cat\ncot\ndog\ndim\n");
  // Levels loaded earlier could otherwise still be served from the cache in place of the pack just
  // installed.
  level_tests::LevelsCache::ReleaseCache();
  // A player past the first restriction, where no level of this pack has five words.
  Settings().LevelRestrictions = {{2, 3, 0}, {5, 9, 1}};
  DailyLevelInfo info;
  // One completed potion reaches the entry of 5 to 9 words, which neither two-word level meets, so
  // the choice falls back to the first entry, 2 to 3 words.
  info.TotalPotionsComplete = 1;
  auto level = info.ChooseLevel();
  ASSERT_TRUE(level && level->IsComplete());
  EXPECT_TRUE(log.ContainsWarning("the first restriction is used"));

  // Both levels were drawn lately: they are drawn again rather than none.
  info.ResetLevel();
  // At 0 potions the first restriction applies directly, which leaves the exclusions as the only
  // obstacle. ResetLevel came first because a record that holds a level returns it without
  // drawing.
  info.TotalPotionsComplete = 0;
  info.ExcludedLevelIds = {0, 1};
  level = info.ChooseLevel();
  ASSERT_TRUE(level && level->IsComplete());
  EXPECT_EQ(info.ExcludedLevelIds.front(), level->LevelId());
  EXPECT_TRUE(log.ContainsWarning("they are drawn again"));
}

}  // namespace
