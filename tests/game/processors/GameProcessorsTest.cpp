/*
 * Checks how the deadlock help picks a hint and when it is given, and how a cell is found for the
 * quest button. The hint choice and the cell search are static functions fed with plain values.
 * The triggers run on a processor without a screen, so the help is observed through the analytics
 * events it tracks. For those tests the fixture sets the limits in the shared game settings before
 * a processor is created.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/AnalyticsController.h"
#include "data/settings/GameSettings.h"
#include "game/processors/DeadlockHelpGameProcessor.h"
#include "support/EngineFixture.h"
#include "support/GameScene.h"

namespace {

using Corvane::Models::PlayerItem;
using Corvane::Screens::Game::DeadlockHelpGameProcessor;
using Corvane::Screens::Game::SelectWordResult;

// Columns: unguessed words, candidate hints, the hint offered.
struct ChoiceCase {
  int unguessed;
  std::vector<PlayerItem> candidates;
  PlayerItem offered;
};

class DeadlockChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(DeadlockChoice, TheFittingRestrictionWinsElseTheLowest) {
  Corvane::Models::Data::Settings::DeadlockHelpInfo info;
  // A hint fits when its number is not above the count of unguessed words, and the highest fitting
  // number wins. With 4 words left, 1 and 3 fit but 5 does not, so the Wand is offered; with 9 all
  // fit and the Rocket wins.
  info.HintsRestrictions = {{"Lightning", 1}, {"Wand", 3}, {"Rocket", 5}};
  const auto& c = GetParam();
  EXPECT_EQ(DeadlockHelpGameProcessor::ChooseHint(c.unguessed, c.candidates,
                                                  DeadlockHelpGameProcessor::OrderedRestrictions(info)),
            c.offered);
}

const std::vector<PlayerItem> kAll{PlayerItem::Lightning, PlayerItem::Wand, PlayerItem::Rocket};
// The fourth row is the fallback: 2 words do not reach the Rocket's 5, yet it is the only
// candidate, so it is offered all the same. With no candidates the answer is None, not a hint the
// player lacks.
INSTANTIATE_TEST_SUITE_P(Table, DeadlockChoice,
                         ::testing::Values(ChoiceCase{4, kAll, PlayerItem::Wand}, ChoiceCase{9, kAll, PlayerItem::Rocket},
                                           ChoiceCase{2, kAll, PlayerItem::Lightning},
                                           ChoiceCase{2, {PlayerItem::Rocket}, PlayerItem::Rocket},
                                           ChoiceCase{3, {}, PlayerItem::None}));

TEST(DeadlockRestrictions, ALaterEntryOfATypeReplacesTheEarlierInItsPlaceAndUnknownNamesAreDropped) {
  Corvane::Models::Data::Settings::DeadlockHelpInfo info;
  // The second Rocket entry overwrites the 2 with 7 but keeps the first place, ahead of the Wand.
  // Feather matches no item, so two entries remain of four.
  info.HintsRestrictions = {{"Rocket", 2}, {"Feather", 1}, {"Wand", 4}, {"Rocket", 7}};
  const auto ordered = DeadlockHelpGameProcessor::OrderedRestrictions(info);
  ASSERT_EQ(ordered.size(), 2u);
  EXPECT_EQ(ordered[0], (std::pair<PlayerItem, int>{PlayerItem::Rocket, 7}));
  EXPECT_EQ(ordered[1], (std::pair<PlayerItem, int>{PlayerItem::Wand, 4}));
}

class DeadlockTriggers : public testing_support::EngineTest {
 protected:
  DeadlockTriggers() {
    testing_support::GameScene::AddLocalization("en");
    auto& help = Corvane::Models::Data::Settings::GameSettings::Instance().HintsSettings.DeadlockHelp;
    help.TimeToHelpSec = 10;
    help.MistakesToHelp = 3;
  }
  // The settings and events are shared between tests, so they are released here to keep the limits
  // above from reaching the next test.
  ~DeadlockTriggers() override { testing_support::GameScene::ReleaseSharedState(); }

  // Counts the tracked help events whose value ends with the given reason, "mistakes" or "timer",
  // so whatever precedes the reason in the value does not matter.
  int Helps(const std::string& reason) const {
    int n = 0;
    for (const auto& e : Corvane::Modules::Analytics::AnalyticsController::Instance()->TrackedEvents())
      n += e.Operation == "TrackDeadlockHelp" && e.Value.ends_with(reason);
    return n;
  }
};

TEST_F(DeadlockTriggers, ThreeWrongWordsOfTwoLettersOrMoreGiveTheHelpAndSingleLettersNeverCount) {
  DeadlockHelpGameProcessor processor(nullptr);
  processor.OnGameScreenShown();
  // Five would pass the limit of 3 if single letters counted.
  for (int i = 0; i < 5; ++i) processor.OnWordSelected("a", SelectWordResult::Wrong);
  processor.OnWordSelected("xy", SelectWordResult::Wrong);
  processor.OnWordSelected("xyz", SelectWordResult::AlreadyFound);
  processor.OnWordSelected("xyz", SelectWordResult::Wrong);
  // Only "xy" and the wrong "xyz" are counted; the word already found is not a mistake.
  EXPECT_EQ(processor.WrongWordsCount(), 2);
  EXPECT_EQ(Helps("mistakes"), 0);
  processor.OnWordSelected("zz", SelectWordResult::Wrong);
  EXPECT_EQ(Helps("mistakes"), 1);
  // Giving the help uses up the count, so three more mistakes are needed for the next one.
  EXPECT_EQ(processor.WrongWordsCount(), 0);
  // A found word starts the count again.
  processor.OnWordSelected("xy", SelectWordResult::Wrong);
  processor.OnWordSelected("cat", SelectWordResult::Correct);
  EXPECT_EQ(processor.WrongWordsCount(), 0);
}

TEST_F(DeadlockTriggers, TheTimerHelpsAtItsConfiguredTimeOnceTheScreenShows) {
  DeadlockHelpGameProcessor processor(nullptr);
  // 700 frames are about 11.7 s, more than the 10 s limit, so silence here can only come from the
  // screen not being shown.
  for (int i = 0; i < 700; ++i) {
    Tick(1.0f / 60);
    processor.Update();
  }
  EXPECT_EQ(Helps("timer"), 0);  // not shown yet: inactive
  processor.OnGameScreenShown();
  // 590 frames are about 9.8 s, just short of the limit. The 15 that follow bring it to about 10.1
  // s, so the help falls within them.
  for (int i = 0; i < 590; ++i) {
    Tick(1.0f / 60);
    processor.Update();
  }
  EXPECT_EQ(Helps("timer"), 0);
  for (int i = 0; i < 15; ++i) {
    Tick(1.0f / 60);
    processor.Update();
  }
  EXPECT_EQ(Helps("timer"), 1);
  // The timer starts over at the full 10 s after helping; the tolerance covers the few frames run
  // since.
  EXPECT_NEAR(processor.TimerDelay(), 10, 0.3f);
}

}  // namespace

#include "game/processors/QuestButtonPlacement.h"

namespace {

using Corvane::Screens::Game::QuestButtonPlacement;

// A 4 x 3 grid drawn as text: '#' a letter, '.' empty.
bool Letter(const std::vector<std::string>& grid, int r, int c) {
  // The bounds are tested before the cell is read, so a position outside the grid, such as row -1
  // above the top, counts as empty instead of indexing out of range.
  return r >= 0 && c >= 0 && r < static_cast<int>(grid.size()) && c < static_cast<int>(grid[r].size()) &&
         grid[r][c] == '#';
}

TEST(QuestButtonPlacementTest, TheFirstLetterWithTwoFreeCellsAboveFromTheStartThenOneThenRowZero) {
  const std::vector<std::string> grid{"#..", "#.#", "###", "..#"};
  // Turns a missing cell into (-1, -1), so a failed search shows up as a plain mismatch. In the
  // result x is the row and y the column.
  auto at = [&](int r0, int c0) {
    auto cell = QuestButtonPlacement::FindCell(4, 3, [&](int r, int c) { return Letter(grid, r, c); }, r0, c0);
    return cell ? std::pair{cell->x, cell->y} : std::pair{-1, -1};
  };
  // The letter at (1,2) comes earlier but has only one free cell of the grid above it, so the
  // search goes on to row 2.
  EXPECT_EQ(at(0, 0), (std::pair{2, 1}));  // two free cells above (1,1) and (0,1)
  EXPECT_EQ(at(3, 2), (std::pair{2, 1}));  // from row 3 on, cyclically: row 3 has none with room
  const std::vector<std::string> full{"###", "###"};
  // No letter here has a free cell above it within the grid, so the last choice applies: row 0, at
  // the starting column 2.
  auto crowded = QuestButtonPlacement::FindCell(2, 3, [&](int r, int c) { return Letter(full, r, c); }, 1, 2);
  ASSERT_TRUE(crowded.has_value());
  EXPECT_EQ(crowded->x, 0);
  EXPECT_EQ(crowded->y, 2);
}

TEST(QuestButtonPlacementTest, AnEmptyGridHasNoPlaceAndNoSearch) {
  // Fails the test if it is called at all, which proves that the empty size is noticed before any
  // cell is asked for.
  auto never = [](int, int) -> bool {
    ADD_FAILURE() << "an empty grid is never searched";
    return false;
  };
  // One dimension of zero is enough to make the grid empty, even when the start names a row or
  // column other than 0.
  EXPECT_FALSE(QuestButtonPlacement::FindCell(0, 0, never, 0, 0).has_value());
  EXPECT_FALSE(QuestButtonPlacement::FindCell(3, 0, never, 1, 0).has_value());
  EXPECT_FALSE(QuestButtonPlacement::FindCell(0, 4, never, 0, 2).has_value());
}

}  // namespace
