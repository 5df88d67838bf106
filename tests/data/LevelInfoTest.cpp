// The level and word model: the valid-id rule, words, wheel letters, served level
// texts pinned per level type and language, the built-in fallback for levels that
// cannot be played, and daily-level draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "data/LevelInfo.h"
#include "data/LevelParser.h"
#include "data/LevelsCache.h"
#include "data/PlayerGameProgress.h"
#include "data/WordInfo.h"
#include "engine/Random.h"
#include "support/EngineFixture.h"
#include "support/HostileJson.h"
#include "LevelPackFixture.h"

namespace {

using namespace level_tests;
using Corvane::Models::Data::LevelParser;
using Corvane::Models::Data::SavedLevelInfo;
using Corvane::Models::Data::WordInfo;
using Corvane::Models::Data::PlayerGameProgress;

// ---- The valid-id rule ----------------------------------------------------------

struct ValidIdCase {
  // May lie past the end of the pack; the rule then maps it back to an earlier element.
  int levelId;
  int levelsCount;
  // Turns the mapping off: with 100 levels, 150 stays 150 instead of becoming 52.
  bool openedInOldBuild;
  // Has the same effect as the flag above. A number already saved must lead back to its own level,
  // not to a mapped one.
  bool savedForThisLevel;
  // Is -1 where the pack has no more than one level and the number lies past its end.
  int expected;
};

// Columns: requested number, pack size, opened in an old build, saved for this
// number, element served.
const ValidIdCase kValidIds[] = {
    {100, 100, false, false, 51},  {146, 100, false, false, 97}, {147, 100, false, false, 49},
    {99, 100, false, false, 99},   {0, 100, false, false, 0},    {195, 100, false, false, 97},
    {196, 100, false, false, 49},  {150, 100, true, false, 150}, {150, 100, false, true, 150},
    {5, 3, false, false, 5},       {5, 2, false, false, 5},      {5, 1, false, false, -1},
    {5, 0, false, false, -1},      {4, 4, false, false, 1},      {4, 5, false, false, 4},
    {7, 6, false, false, 3},       {1000, 1000, false, false, 501},
};

// Needs no engine or store, because the rule is a static function of its four arguments.
class ValidId : public ::testing::TestWithParam<ValidIdCase> {};

// The mapped rows fit id % h + h with h = count / 2 - 1. For 100 levels h is 49, so 146 gives 48 +
// 49 = 97 and 147 wraps to 0 + 49 = 49. With 6 levels h is 2, and 7 gives 1 + 2 = 3. With 2 or 3
// levels h is 0, which cannot divide, and the number comes back unchanged; with 0 or 1 level the
// result is -1.
TEST_P(ValidId, ServesTheElementOfTheTable) {
  const auto& c = GetParam();
  EXPECT_EQ(LevelInfo::GetValidLevelId(c.levelId, c.levelsCount, c.openedInOldBuild, c.savedForThisLevel), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ValidId, ::testing::ValuesIn(kValidIds));

// The remainder of a division by 49 runs from 0 to 48, so adding 49 gives 49 to 97. Elements 98
// and 99 are therefore reached only by their own numbers.
TEST(ValidIdRule, PastTheEndNeverServesTheLastTwoOfAHundred) {
  for (int id = 100; id < 1000; ++id) {
    int served = LevelInfo::GetValidLevelId(id, 100, false, false);
    EXPECT_GE(served, 49);
    EXPECT_LE(served, 97);
  }
}

// Division in C++ truncates toward zero, so -5 % 49 is -5 and the result is 44, below the 49 to 97
// that other numbers reach. Changing to a remainder that is never negative would give 93 and fail
// here.
TEST(ValidIdRule, TheRemainderKeepsTheSignOfTheNumber) {
  EXPECT_EQ(LevelInfo::SelectPreviousLevelId(-5, 100), -5 % 49 + 49);
  EXPECT_EQ(LevelInfo::SelectPreviousLevelId(3, 100), 52);
}

// ---- Words ------------------------------------------------------------------------

struct WordCase {
  const char* json;
  // The text after trimming and lower-casing, or empty when the object has no "w".
  const char* word;
  // Vertical also stands for an object without "h": the flag has to be present and true for a
  // horizontal word.
  WordInfo::WordOrientation orientation;
  // Taken from "p" in the order given there, the first number as x and the second as y.
  int x, y;
  bool coin;
};

// Columns: word object, word, orientation, first cell, coin word.
const WordCase kWords[] = {
    {R"({"w": "tea", "p": [1, 2], "h": true})", "tea", WordInfo::WordOrientation::Horizontal, 1, 2, false},
    {R"({"w": "tea", "p": [1, 2]})", "tea", WordInfo::WordOrientation::Vertical, 1, 2, false},
    {R"({"w": "  TeA \t", "p": [0, 0], "h": false, "isCoinWord": true})", "tea", WordInfo::WordOrientation::Vertical, 0, 0, true},
    {R"({"w": "ЁЖИК", "p": [3, 4], "h": true})", "ёжик", WordInfo::WordOrientation::Horizontal, 3, 4, false},
    {R"({"p": [2, 2]})", "", WordInfo::WordOrientation::Vertical, 2, 2, false},
};

class WordObject : public ::testing::TestWithParam<WordCase> {};

// Beyond the members read from the text, a new word has to start unguessed and with no open
// letters, since that state belongs to the player's progress and not to the pack.
TEST_P(WordObject, ReadsItsMembers) {
  const auto& c = GetParam();
  WordInfo word(kiln::Json::parse(c.json));
  EXPECT_EQ(word.Word(), c.word);
  EXPECT_EQ(word.Orientation(), c.orientation);
  EXPECT_EQ(word.Position(), Quorvex::Utils::IntVector2(c.x, c.y));
  EXPECT_EQ(word.IsCoinWord, c.coin);
  EXPECT_FALSE(word.IsGuessed);
  EXPECT_TRUE(word.HintPositions.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, WordObject, ::testing::ValuesIn(kWords));

// A missing "w" or "h" has a default, but a member that is present with the wrong kind throws. The
// texts cover a number for the cell, a number for the word, a string as a coordinate, a string as
// the flag and an array in place of the object. Level loading depends on such a failure to notice
// a level that cannot be played.
TEST(WordInfoKinds, MembersOfTheWrongKindAreFailures) {
  for (const char* json : {R"({"w": "tea", "p": 3})", R"({"w": 5, "p": [0, 0]})", R"({"w": "tea", "p": ["a", 0]})",
                           R"({"w": "tea", "p": [0, 0], "h": "yes"})", R"(["tea"])"}) {
    EXPECT_THROW(WordInfo(kiln::Json::parse(json)), std::runtime_error) << json;
  }
}

// From the start cell (1, 2), letter 2 of the horizontal word is at (1, 2 + 2) = (1, 4), and that
// of the vertical word at (1 + 2, 2) = (3, 2). The first coordinate thus acts as the row and the
// second as the column, whatever x and y suggest.
TEST(WordInfoCells, HorizontalRunsAlongTheSecondCoordinate) {
  WordInfo across(kiln::Json::parse(R"({"w": "tea", "p": [1, 2], "h": true})"));
  WordInfo down(kiln::Json::parse(R"({"w": "tea", "p": [1, 2]})"));
  EXPECT_EQ(across.CharacterPosition(2), Quorvex::Utils::IntVector2(1, 4));
  EXPECT_EQ(down.CharacterPosition(2), Quorvex::Utils::IntVector2(3, 2));
}

TEST(WordInfoHints, OpenPositionsDecideWhatIsLeft) {
  WordInfo word(kiln::Json::parse(R"({"w": "seed", "p": [0, 0]})"));
  // Opens "s" and "e" of "seed", so indexes 2 and 3 are left and the first of them is 2.
  word.UpdateWord({0, 1});
  EXPECT_EQ(word.GetFirstUnguessedCharacterIndex(), 2);
  EXPECT_EQ(word.GetUnguessedCharacterIndexes(), (std::vector<int>{2, 3}));
  EXPECT_EQ(word.GetUnguessedCharacterCount(), 2);
  EXPECT_TRUE(word.IsHintAvailable());
  word.UpdateWord({0, 1, 2, 3});
  EXPECT_EQ(word.GetFirstUnguessedCharacterIndex(), -1);
  EXPECT_TRUE(word.GetUnguessedCharacterIndexes().empty());
  EXPECT_FALSE(word.IsHintAvailable());
  // The new list replaces the earlier one instead of adding to it: after all four letters were
  // open, only letter 0 is open now.
  word.UpdateWord({0});
  word.IsGuessed = true;
  EXPECT_EQ(word.GetFirstUnguessedCharacterIndex(), -1);
  EXPECT_TRUE(word.GetUnguessedCharacterIndexes().empty());
  // The count goes by the open positions alone, 4 - 1 = 3, although the word is guessed, while the
  // index queries and the hint check do look at IsGuessed. Use those to decide whether something
  // is left to open.
  EXPECT_EQ(word.GetUnguessedCharacterCount(), 3);
  EXPECT_FALSE(word.IsHintAvailable());
}

// Only the normalized text takes part in equality; cell and orientation do not. The hash has to
// agree with that, or equal words would land in different buckets of an unordered container.
TEST(WordInfoEquality, EqualTextsAreEqualWords) {
  WordInfo a(kiln::Json::parse(R"({"w": "tea", "p": [0, 0]})"));
  WordInfo b(kiln::Json::parse(R"({"w": " TEA", "p": [5, 5], "h": true})"));
  WordInfo c(kiln::Json::parse(R"({"w": "eat", "p": [0, 0]})"));
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a == c);
  EXPECT_EQ(std::hash<WordInfo>{}(a), std::hash<WordInfo>{}(b));
}

// ---- Levels built from packs ---------------------------------------------------

using Levels = LevelsFixture<testing_support::EngineTest>;

// Drops the order of the wheel, which is shuffled, but keeps how often a letter occurs. Each
// element is a whole letter as a string, so a Cyrillic letter of two bytes counts once.
std::multiset<std::string> Letters(const LevelInfo& level) {
  return {level.Characters.begin(), level.Characters.end()};
}

struct WheelCase {
  const char* first;
  const char* second;
  // A multiset, because a repeated letter has to be counted and not merged.
  std::multiset<std::string> letters;
};

// Columns: the two words of a level, the wheel's letters.
const WheelCase kWheels[] = {
    {"tea", "eat", {"t", "e", "a"}},
    {"see", "seed", {"s", "e", "e", "d"}},
    {"ёж", "жёж", {"ё", "ж", "ж"}},
    {"abc", "ab", {"a", "b", "c"}},
};

// For each letter the wheel takes the largest count found in a single word, not the sum over the
// words. "see" and "seed" both need two "e", so the wheel has two and not four; "жёж" needs two
// "ж" although "ёж" needs one.
TEST_F(Levels, TheWheelHoldsEachLetterAsOftenAsTheNeediestWord) {
  for (const auto& c : kWheels) {
    // Writes its own 4 x 4 level, since the 3 x 3 grid of CrossLevel has no room for "seed".
    InstallDownloadedPack("en", PackText({"{\"crossword\": {\"width\": 4, \"height\": 4, \"list\": [{\"w\": \"" +
                                          std::string(c.first) + "\", \"p\": [0, 0], \"h\": true}, {\"w\": \"" +
                                          std::string(c.second) + "\", \"p\": [0, 0]}]}}"}),
                          "x\n");
    // Emptied in each round so that the level below is built from this row's pack and not from the
    // previous one.
    LevelsCache::ReleaseCache();
    // The type None leaves no saved record. With Simple, the text stored for level 0 in the first
    // round would be served again in the later ones.
    LevelInfo level(0, LevelType::None);
    EXPECT_EQ(Letters(level), c.letters) << c.first << " + " << c.second;
  }
}

// Building a level shuffles its letters but must not consume a number from the shared generator,
// or the draws of other game code would shift with the number of levels built.
TEST_F(Levels, TheWheelsOrderFollowsTheSeedWithoutTouchingTheSharedDraws) {
  InstallDownloadedPack(
      "en", PackText({R"({"crossword": {"width": 5, "height": 5, "list": [{"w": "stone", "p": [0, 0], "h": true}, {"w": "set", "p": [0, 0]}]}})"}),
      "x\n");
  LevelsCache::ReleaseCache();
  kiln::Random::Seed(11);
  // The reference value: the first number the shared generator gives after this seed.
  const int sharedDraw = kiln::Random::Range(0, 1000000);
  kiln::Random::Seed(11);
  LevelInfo first(0, LevelType::None);
  LevelInfo second(0, LevelType::None);
  // Two levels were built since the seed was set again, and the next shared number is still the
  // first one of the sequence.
  EXPECT_EQ(kiln::Random::Range(0, 1000000), sharedDraw);
  // The two orders differ although both levels come from the same element, so the shuffle has a
  // sequence of its own that moves on with each level. The exact orders are pinned; a change in
  // the shuffle's algorithm or in its number of draws shows up here.
  EXPECT_EQ(first.Characters, (std::vector<std::string>{"t", "s", "e", "n", "o"}));
  EXPECT_EQ(second.Characters, (std::vector<std::string>{"t", "s", "n", "o", "e"}));
}

// No downloaded pack is installed, so the built-in one serves level 0 and its source reads
// "default". Building a Simple level also writes the saved record as a side effect of the
// constructor.
TEST_F(Levels, ABuiltInLevelIsReadWithItsSourceAndStored) {
  LevelInfo level(0, LevelType::Simple);
  ASSERT_TRUE(level.IsComplete());
  EXPECT_EQ(level.Id, "0");
  EXPECT_EQ(level.LevelSource, "default");
  EXPECT_EQ(WordsOf(level), (std::vector<std::string>{"hug", "ugh"}));
  EXPECT_EQ(level.Size, Quorvex::Utils::IntVector2(3, 3));
  EXPECT_TRUE(level.IsAlphabetTutorialLevel);
  auto saved = LevelInfo::GetSavedLevelInfo(LevelType::Simple, "en");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->LevelId, 0);
  EXPECT_EQ(saved->LevelSource, "default");
  // The record holds the text of the pack's own element, which is what lets the level be rebuilt
  // after the pack has changed.
  EXPECT_EQ(saved->LevelInfo, LevelsCache::CachedLevels().Object(0).dump());
  // Position 0 means that the stored text begins with this member, which pins the key and the
  // layout that existing saves have on disk.
  EXPECT_EQ(kiln::PlayerPrefs::GetString("_SavedLevelInfo_en_Simple").find("{\"LevelId\":0,"), 0u);
}

// The source is the download's address and not "default", so the level was accepted as it stands.
// Its horizontal word covers (0, 0) to (0, 2) in a grid of width 1 and height 3: width bounds the
// first coordinate and height the second.
TEST_F(Levels, AnIdGivenAsANumberReadsAsItsText) {
  InstallDownloadedPack("en", PackText({R"({"id": 17, "crossword": {"width": 1, "height": 3, "list": [{"w": "tea", "p": [0, 0], "h": true}]}})"}), "tea\n");
  LevelInfo level(0, LevelType::None);
  EXPECT_EQ(level.Id, "17");
  EXPECT_EQ(level.LevelSource, "https://packs.test/pack.zip");
}

TEST_F(Levels, QuestPreviewsAreNeverStored) {
  LevelInfo level(3, LevelType::None);
  EXPECT_TRUE(level.IsComplete());
  EXPECT_FALSE(LevelInfo::GetSavedLevelInfo(LevelType::None, "en"));
  // Looks at the raw key as well, because a record that is present but unreadable would also come
  // back as no record.
  EXPECT_FALSE(kiln::PlayerPrefs::HasKey("_SavedLevelInfo_en_None"));
}

// The saved record wins over the pack as long as the number asked for equals the saved number.
// Without this, a new pack would swap the words under a player in the middle of a level.
TEST_F(Levels, ALevelInProgressKeepsItsTextWhenThePackChanges) {
  InstallDownloadedPack("en", PackText({CrossLevel("a", "tea", "tan"), CrossLevel("b", "ant", "art")}), "tea\n",
                        "https://packs.test/one.zip");
  LevelInfo first(5, LevelType::Simple);  // past the end of two levels: used as is, empty
  LevelInfo before(1, LevelType::Simple);
  ASSERT_EQ(WordsOf(before), (std::vector<std::string>{"ant", "art"}));
  std::string stored = LevelInfo::GetSavedLevelInfo(LevelType::Simple, "en")->LevelInfo;

  InstallDownloadedPack("en", PackText({CrossLevel("c", "cat", "cot"), CrossLevel("d", "dog", "dim")}), "cat\n",
                        "https://packs.test/two.zip");
  // Loads the second pack into the cache, so that the old words below can only come from the saved
  // record.
  LevelsCache::CacheData();
  LevelInfo again(1, LevelType::Simple);
  EXPECT_EQ(WordsOf(again), (std::vector<std::string>{"ant", "art"}));
  EXPECT_EQ(again.Id, "b");
  EXPECT_EQ(again.LevelSource, "https://packs.test/one.zip");
  // Serving a level from its record leaves the record's text as it was.
  EXPECT_EQ(LevelInfo::GetSavedLevelInfo(LevelType::Simple, "en")->LevelInfo, stored);

  // The next number comes from the new pack; the daily type keeps its own record.
  LevelInfo next(0, LevelType::Simple);
  // Number 0 is not the saved number 1, so the record does not apply.
  EXPECT_EQ(WordsOf(next), (std::vector<std::string>{"cat", "cot"}));
  // Asks for the same number 1 that the Simple record holds and still gets the new pack's level,
  // because each type has its own key.
  LevelInfo daily(1, LevelType::DailyLevel);
  EXPECT_EQ(WordsOf(daily), (std::vector<std::string>{"dog", "dim"}));
}

// The record's number equals the number asked for, so its text is parsed directly and the source
// stored with it is reported, even though no installed pack has that address.
TEST_F(Levels, ASavedNumberPastTheEndIsServedFromItsTextWithoutTheRule) {
  SavedLevelInfo saved{150, R"({"id":"kept","crossword":{"width":3,"height":3,"list":[{"w":"tea","p":[0,0],"h":true}]}})",
                       "https://packs.test/old.zip"};
  LevelInfo::SetSavedLevelInfo(LevelType::Simple, "en", saved);
  LevelInfo level(150, LevelType::Simple);
  EXPECT_EQ(level.Id, "kept");
  EXPECT_EQ(level.LevelSource, "https://packs.test/old.zip");
  EXPECT_EQ(LevelInfo::GetSavedLevelInfo(LevelType::Simple, "en")->LevelInfo, saved.LevelInfo);
}

// A crossword state for level 2 without a saved level record marks a level begun before such
// records existed. Its found words belong to the built-in level 2, so that one is served and
// stored although a downloaded pack is active.
TEST_F(Levels, ALevelStartedInAnOlderBuildIsPinnedToTheBuiltInLevel) {
  InstallDownloadedPack("en", PackText({CrossLevel("a", "tea", "tan"), CrossLevel("b", "ant", "art"),
                                        CrossLevel("c", "cat", "cot"), CrossLevel("d", "dog", "dim")}),
                        "tea\n");
  PlayerGameProgress::Instance().CrosswordState(R"({"LevelId":2,"Locale":"en","Words":[],"AlreadyFoundWords":[]})");
  LevelInfo downloaded(2, LevelType::None);  // previews read the pack and store nothing
  // Empties the cache that the preview filled, so the pinned level starts from the same state as
  // after a launch.
  LevelsCache::ReleaseCache();
  LevelInfo level(2, LevelType::Simple);
  auto saved = LevelInfo::GetSavedLevelInfo(LevelType::Simple, "en");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->LevelSource, "default");
  EXPECT_EQ(level.LevelSource, "default");
  EXPECT_EQ(level.Id, "2");
  // The preview read the downloaded pack's level 2, so different words show that the pin took
  // effect and not merely that the source was labelled "default".
  EXPECT_NE(WordsOf(level), WordsOf(downloaded));
}

// Columns: what the downloaded pack holds at the level asked for, described.
struct BrokenCase {
  const char* what;
  // Raw JSON elements that go into the pack unchanged, so a row can hold something that is no
  // level at all.
  std::vector<std::string> levels;
  int levelId;
};

// The first row asks for 5 of two levels, where the valid-id rule returns the number unchanged and
// no element exists. In the row outside the grid, "tea" starts at (0, 1) and would end at (0, 3),
// while the last cell of that row is (0, 2). The empty word consists of spaces that trimming
// removes.
const BrokenCase kBroken[] = {
    {"a pack of two levels past its end", {CrossLevel("a", "tea", "tan"), CrossLevel("b", "ant", "art")}, 5},
    {"a level without words", {R"({"id": "x", "crossword": {"width": 3, "height": 3, "list": []}})"}, 0},
    {"a level without a grid", {R"({"id": "x", "crossword": {"list": [{"w": "tea", "p": [0, 0], "h": true}]}})"}, 0},
    {"a word outside the grid", {R"({"id": "x", "crossword": {"width": 3, "height": 3, "list": [{"w": "tea", "p": [0, 1], "h": true}]}})"}, 0},
    {"an empty word", {R"({"id": "x", "crossword": {"width": 3, "height": 3, "list": [{"w": "  ", "p": [0, 0]}]}})"}, 0},
    {"a crossword that is an array", {R"({"id": "x", "crossword": []})"}, 0},
    {"a list that is an object", {R"({"id": "x", "crossword": {"width": 3, "height": 3, "list": {}}})"}, 0},
    {"a start cell that is a number", {R"({"id": "x", "crossword": {"width": 3, "height": 3, "list": [{"w": "tea", "p": 4}]}})"}, 0},
    {"an element that is not an object", {"7"}, 0},
};

class BrokenDownloadedLevel : public LevelsFixture<testing_support::EngineTest>,
                              public ::testing::WithParamInterface<BrokenCase> {};

// A level that cannot be played is replaced by the built-in one of the same number, and the
// replacement is stored with the source "default", so the next start continues the same level.
TEST_P(BrokenDownloadedLevel, IsServedByTheBuiltInPackAndReported) {
  const auto& c = GetParam();
  InstallDownloadedPack("en", PackText(c.levels), "tea\n");
  // Switches to the built-in pack for a moment to obtain the expected words; the type None keeps
  // this reference level out of the saved records.
  Registry().LevelsSettings.Get("en")->Url = "Resources";
  LevelInfo builtIn(c.levelId, LevelType::None);
  Configure("en", "https://packs.test/pack.zip");
  // The cache still holds the built-in pack from the reference level and has to go, or the broken
  // pack would not be read at all.
  LevelsCache::ReleaseCache();
  // Drops events sent during the preparation, since exactly one report is expected from here on.
  AnalyticsHelper::ClearSentEvents();

  LevelInfo level(c.levelId, LevelType::Simple);
  ASSERT_TRUE(level.IsComplete()) << c.what;
  EXPECT_EQ(level.LevelSource, "default");
  EXPECT_EQ(WordsOf(level), WordsOf(builtIn));
  auto saved = LevelInfo::GetSavedLevelInfo(LevelType::Simple, "en");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->LevelSource, "default");
  // Built-in levels carry their number as their id, so the stored text can be recognized by it.
  EXPECT_NE(saved->LevelInfo.find("\"id\":\"" + std::to_string(c.levelId) + "\""), std::string::npos);
  EXPECT_EQ(EventsWith(" level_parse_error"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Table, BrokenDownloadedLevel, ::testing::ValuesIn(kBroken));

// The constructor logs the failure and leaves an object that IsComplete reports as unusable. With
// no record written, a later attempt is not tied to the failed one.
TEST_F(Levels, ALevelThatCannotBePlayedIsNeverStored) {
  LevelInfo level(-1, LevelType::Simple);  // no element: an empty level
  EXPECT_FALSE(level.IsComplete());
  EXPECT_TRUE(level.Words.empty());
  EXPECT_FALSE(LevelInfo::GetSavedLevelInfo(LevelType::Simple, "en"));
  EXPECT_TRUE(log.ContainsError("Error loading level -1. Locale: en. Exception: "));
}

// The record's number matches, so its text is tried first; when that fails, the pack's level 4 is
// built and overwrites the bad text. One text is no JSON, and the other two are nested too deep.
TEST_F(Levels, AStoredTextThatCannotBePlayedGivesWayToThePack) {
  for (const std::string& stored : {std::string("{not json"), testing_support::DeepArrays(),
                                    testing_support::UnderKey("crossword", testing_support::DeepObjects())}) {
    LevelInfo::SetSavedLevelInfo(LevelType::Simple, "en", SavedLevelInfo{4, stored, "default"});
    LevelInfo level(4, LevelType::Simple);
    EXPECT_TRUE(level.IsComplete());
    EXPECT_EQ(LevelInfo::GetSavedLevelInfo(LevelType::Simple, "en")->LevelInfo, LevelsCache::CachedLevels().Object(4).dump());
  }
}

// Here the record itself cannot be read, not only the level text inside it. It is logged and
// treated as absent, and the level comes from the pack.
TEST_F(Levels, AStoredRecordNestedTooDeepReadsAsNone) {
  kiln::PlayerPrefs::SetString(Corvane::Models::Data::PlayerPrefsKeys::SavedLevelInfo(LevelType::Simple, "en"),
                               testing_support::UnderKey("LevelId", testing_support::DeepArrays()));
  EXPECT_FALSE(LevelInfo::GetSavedLevelInfo(LevelType::Simple, "en"));
  EXPECT_TRUE(log.ContainsError("nested deeper than 256 levels"));
  LevelInfo level(4, LevelType::Simple);
  EXPECT_TRUE(level.IsComplete());
}

// An unknown language must not let an exception out of the constructor; the level stays empty and
// the dictionary answers no.
TEST_F(Levels, ALanguageWithoutALevelsConfigIsALoggedFailure) {
  SetLanguage("xx");
  LevelInfo level(0, LevelType::Simple);
  EXPECT_TRUE(level.Words.empty());
  EXPECT_TRUE(log.ContainsError("Error loading level 0. Locale: xx. Exception: "));
  EXPECT_FALSE(LevelsCache::IsWordInDictionary("hug"));
}

TEST_F(Levels, TheDictionaryAnswersForTheCachedLanguage) {
  LevelsCache::CacheData();
  EXPECT_TRUE(LevelsCache::IsWordInDictionary("hug"));
  // The lookup compares exactly against lower-case words, so callers have to lower-case the text
  // first.
  EXPECT_FALSE(LevelsCache::IsWordInDictionary("HUG"));
  EXPECT_FALSE(LevelsCache::IsWordInDictionary("qzxv"));
  SetLanguage("ru");
  // The dictionary belongs to the language that was cached, so after a language change the data is
  // cached again before asking.
  LevelsCache::CacheData();
  EXPECT_EQ(LevelsCache::CachedWordsLocale(), "ru");
  EXPECT_FALSE(LevelsCache::IsWordInDictionary("hug"));
}

// Counting must not throw: a crossword of the wrong kind, a missing one and a root that is no
// object all give 0.
TEST_F(Levels, WordCountReadsTheListOrGivesZero) {
  EXPECT_EQ(LevelParser::GetWordCount(kiln::Json::parse(CrossLevel("a", "tea", "tan"))), 2);
  EXPECT_EQ(LevelParser::GetWordCount(kiln::Json::parse(R"({"crossword": []})")), 0);
  EXPECT_EQ(LevelParser::GetWordCount(kiln::Json::object()), 0);
  EXPECT_EQ(LevelParser::GetWordCount(kiln::Json::parse("[1]")), 0);
}

// ---- Daily-level draws -----------------------------------------------------------

TEST_F(Levels, ADailyDrawMeetsTheRestrictionsAndSkipsExcludedLevels) {
  // At least 4 words in the level and at most 5 letters in each of them.
  Corvane::Modules::DailyLevel::DailyLevelRestrictions restrictions{4, 5};
  std::vector<int> excluded;
  for (int draw = 0; draw < 8; ++draw) {
    LevelInfo level(restrictions, excluded, LevelType::DailyLevel);
    ASSERT_TRUE(level.IsComplete());
    EXPECT_EQ(level.Type, LevelType::DailyLevel);
    EXPECT_GE(level.Words.size(), 4u);
    for (const auto& w : level.Words) EXPECT_LE(w.Length(), 5);
    EXPECT_EQ(std::count(excluded.begin(), excluded.end(), level.LevelId()), 0);
    EXPECT_EQ(LevelInfo::GetSavedLevelInfo(LevelType::DailyLevel, "en")->LevelId, level.LevelId());
    // Excludes the level just drawn, so the eight draws have to give eight different levels;
    // without the exclusion a repeat would be possible.
    excluded.push_back(level.LevelId());
  }
}

// Unlike the wheel's shuffle, the choice of a daily level does use the shared generator, so the
// same seed gives the same level.
TEST_F(Levels, ADailyDrawFollowsTheSharedGenerator) {
  Corvane::Modules::DailyLevel::DailyLevelRestrictions restrictions{2, 7};
  kiln::Random::Seed(7);
  LevelInfo a(restrictions, {}, LevelType::None);
  kiln::Random::Seed(7);
  LevelInfo b(restrictions, {}, LevelType::None);
  EXPECT_EQ(a.LevelId(), b.LevelId());
}

// Asking for 100 words leaves no candidate. The failure is logged under number 0, which is the
// default here and not a drawn level, so check IsComplete or the words before using LevelId.
TEST_F(Levels, ADailyDrawWithoutCandidatesLeavesAnEmptyLevel) {
  Corvane::Modules::DailyLevel::DailyLevelRestrictions restrictions{100, 7};
  LevelInfo level(restrictions, {}, LevelType::DailyLevel);
  EXPECT_EQ(level.LevelId(), 0);
  EXPECT_TRUE(level.Words.empty());
  EXPECT_TRUE(level.Characters.empty());
  EXPECT_TRUE(log.ContainsError("Error loading level 0. Locale: en. Exception: "));
  EXPECT_FALSE(LevelInfo::GetSavedLevelInfo(LevelType::DailyLevel, "en"));
}

}  // namespace
