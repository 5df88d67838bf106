// The configured mechanics' gating and nearest-level rule, the choice of the board's
// mechanics (the firefly tutorial's postponement, a missing settings entry), the
// stored records' key forms and the parsing of stored positions and settings types.
#include <gtest/gtest.h>

#include "data/PlayerGameProgress.h"
#include "data/PlayerInventory.h"
#include "data/settings/GameSettings.h"
#include "engine/PlayerPrefs.h"
#include "game/BoardFixture.h"
#include "game/crossword/mechanics/CoinWordsCrosswordsMechanics.h"
#include "game/crossword/mechanics/MechanicsHelper.h"
#include "game/crossword/mechanics/TarotCardCrosswordMechanics.h"
#include "game/tutorials/TutorialSetting.h"

namespace {

using namespace board_tests;
namespace M = Corvane::Screens::Game::Crossword::Mechanics;
using Corvane::Models::Data::Settings::GameSettings;
using Corvane::Models::Data::Settings::GamePlay::Mechanics::MechanicsInfo;

// Tests write the mechanics list they need into the shared GameSettings, then either question a
// bare mechanic from TarotOn or let Setup have the board decide whether the mechanic joins.
class MechanicsFramework : public BoardTest {
 protected:
  static void Configure(std::vector<MechanicsInfo> mechanics) {
    GameSettings::Instance().MechanicsSettings.Mechanics = std::move(mechanics);
  }
  // A negative number in levels takes that level out of the rule and a positive one adds it, as -7
  // and 9 do in the first test.
  static MechanicsInfo Tarot(int min, int period, std::vector<int> levels) {
    return {"TarotCard", min, period, 1, 2, std::move(levels)};
  }
  // A tarot mechanic on the board, set to show the one-based level `level`.
  std::shared_ptr<M::TarotCardCrosswordMechanics> TarotOn(int level) {
    board->SetLevelInfo(Level(level - 1, 3, 3, kCatCowTea));
    return std::make_shared<M::TarotCardCrosswordMechanics>(board);
  }
  // Level ids are zero-based while the gating counts from one, so level 3 is set up with id 2. The
  // tarot goes into the last list, the configured mechanics the board chooses from.
  bool Setup(int level, std::shared_ptr<M::TarotCardCrosswordMechanics> tarot) {
    board->SetLevelInfo(Level(level - 1, 3, 3, kCatCowTea));
    return board->Setup(nullptr, {std::make_shared<M::CoinWordsCrosswordsMechanics>(board)}, {std::move(tarot)});
  }
  bool Joined() const { return board->TryGetMechanics<M::TarotCardCrosswordMechanics>() != nullptr; }
};

TEST_F(MechanicsFramework, GatingByMinimumPeriodAndSignedLevelList) {
  // Minimum 3 with period 4 makes 3, 7, 11 and 15 due; -7 strikes out 7, and 9 is added though the
  // period misses it.
  Configure({Tarot(3, 4, {-7, 9})});
  for (int level : {3, 9, 11, 15}) EXPECT_TRUE(TarotOn(level)->IsAvailable()) << level;
  for (int level : {1, 2, 4, 5, 6, 7, 8, 10}) EXPECT_FALSE(TarotOn(level)->IsAvailable()) << level;
  // The nearest earlier level may come from the list (9) or from the period (11). Nothing is due
  // before level 2, which gives -1.
  EXPECT_EQ(TarotOn(10)->GetNearestLevelId(), 9);
  EXPECT_EQ(TarotOn(13)->GetNearestLevelId(), 11);
  EXPECT_EQ(TarotOn(2)->GetNearestLevelId(), -1);
}

TEST_F(MechanicsFramework, APeriodOfZeroOrBelowMeansEveryLevelFromTheMinimum) {
  // A zero period cannot serve as a divisor, so it needs a meaning of its own, and a negative one
  // shares it.
  for (int period : {0, -3}) {
    Configure({Tarot(5, period, {})});
    EXPECT_FALSE(TarotOn(4)->IsAvailable()) << period;
    for (int level : {5, 6, 7, 40}) EXPECT_TRUE(TarotOn(level)->IsAvailable()) << period << " " << level;
  }
}

TEST_F(MechanicsFramework, AMechanicWithoutItsSettingsEntryIsNeverAvailableNorChosen) {
  Configure({{"CursedWord", 1, 0, 1, 1, {}}});
  auto tarot = TarotOn(3);
  EXPECT_FALSE(tarot->IsAvailable());
  EXPECT_EQ(tarot->GetNearestLevelId(), -1);
  ASSERT_TRUE(Setup(3, tarot));
  EXPECT_FALSE(Joined());
}

TEST_F(MechanicsFramework, AMechanicPostponedByTheFireflyTutorialJoinsTheNextFreshLevelByTheNearestRule) {
  Configure({Tarot(3, 4, {})});
  auto& inventory = Corvane::Models::Data::PlayerInventory::Instance();
  inventory.SetHintCount(Corvane::Models::PlayerItem::Firefly, 1);
  // Level 3 is due by the period, so without an active tutorial the absence checked below would
  // have no cause.
  ASSERT_TRUE(Corvane::Tutorials::TutorialSetting::IsActive(Corvane::Tutorials::TutorialType::FireflyHintFirstStep));
  ASSERT_TRUE(Setup(3, std::make_shared<M::TarotCardCrosswordMechanics>(board)));
  EXPECT_FALSE(Joined());
  // The nearest check stays pending, which lets the next fresh level make up for the postponed
  // one.
  EXPECT_FALSE(M::MechanicsHelper::IsNearestMechanicsChecked());

  // Level 4 is off the period; the firefly is spent, so the nearest rule brings it in.
  inventory.SetHintCount(Corvane::Models::PlayerItem::Firefly, 0);
  // Clearing the stored crossword makes the next Setup start a fresh level instead of restoring a
  // saved one.
  Corvane::Models::Data::PlayerGameProgress::Instance().CrosswordState("");
  ASSERT_TRUE(Setup(4, std::make_shared<M::TarotCardCrosswordMechanics>(board)));
  EXPECT_TRUE(Joined());
  EXPECT_TRUE(M::MechanicsHelper::IsNearestMechanicsChecked());
  // The record holds the zero-based id, 3 for level 4. The default of -9 would reveal a key that
  // was never written.
  EXPECT_EQ(kiln::PlayerPrefs::GetInt("_TarotCard_CreatedOnLevel_en_Simple", -9), 3);

  // Once checked, a level that is due for nothing gets nothing.
  Corvane::Models::Data::PlayerGameProgress::Instance().CrosswordState("");
  // The nearest due level for 6 would be 3 again, but the nearest rule is already used up.
  ASSERT_TRUE(Setup(6, std::make_shared<M::TarotCardCrosswordMechanics>(board)));
  EXPECT_FALSE(Joined());
}

TEST_F(MechanicsFramework, StoredPositionsThatDoNotParseOrLieOutsideTheCellsAreSkippedWithALogLine) {
  Configure({Tarot(1, 0, {})});
  ASSERT_TRUE(Show(Level(0, 3, 3, kCatCowTea)));
  auto tarot = std::make_shared<M::TarotCardCrosswordMechanics>(board);
  kiln::PlayerPrefs::SetString("_TarotCard_Positions_en_Simple", "4,x, 99,-1,2");
  // Parsing drops x, tolerates the space before 99 and does not check ranges, so 99 and -1 come
  // through and it is CellAt that turns them away.
  EXPECT_EQ(M::MechanicsHelper::LoadMechanicsPositions(*tarot), (std::vector<int>{4, 99, -1, 2}));
  EXPECT_TRUE(log.ContainsError("\"x\""));
  EXPECT_EQ(M::MechanicsHelper::CellAt(*board, 99, "tarot card cell"), nullptr);
  EXPECT_EQ(M::MechanicsHelper::CellAt(*board, -1, "tarot card cell"), nullptr);
  // The three words have nine letters, but cat shares its c with cow and its t with tea, so valid
  // indices run from 0 to 6.
  EXPECT_TRUE(log.ContainsError("lies outside the board's 7 letter cells"));

  // A card stored outside the list means no card.
  kiln::PlayerPrefs::SetString("_TarotCard_Positions_en_Simple", "99");
  // Id 0 is that of level 1, set up below, so the stored position counts as belonging to this
  // level.
  kiln::PlayerPrefs::SetInt("_TarotCard_CreatedOnLevel_en_Simple", 0);
  ASSERT_TRUE(Setup(1, tarot));
  ASSERT_TRUE(Joined());
  EXPECT_EQ(tarot->TarotCharacter(), nullptr);
}

// Columns: text, parsed flag.
TEST(MechanicsTypes, AreReadByMemberNameOrAsANumberOnlyWhenItIsAMembersValue) {
  using Flag = M::CrosswordMechanics;
  // Names must match in case. 3 gives None although its bits include TarotCard's 2, so a
  // combination of flags does not pass for a member.
  const std::pair<const char*, Flag> cases[] = {{"TarotCard", Flag::TarotCard}, {"2", Flag::TarotCard},
                                                {"8", Flag::CursedWord},       {"3", Flag::None},
                                                {"64", Flag::None},            {"-1", Flag::None},
                                                {"tarotcard", Flag::None},     {"", Flag::None}};
  for (const auto& [text, flag] : cases) EXPECT_EQ((MechanicsInfo{text, 0, 0, 0, 0, {}}.CrosswordMechanics()), flag) << text;
  using Item = Corvane::Models::PlayerItem;
  const std::pair<const char*, Item> items[] = {{"Firefly", Item::Firefly}, {"5", Item::Firefly}, {"42", Item::None},
                                                {"-3", Item::None}};
  for (const auto& [text, item] : items) {
    Corvane::Models::Data::Settings::HintInfo info;
    info.PlayerItemType = text;
    EXPECT_EQ(info.PlayItem(), item) << text;
  }
}

}  // namespace

