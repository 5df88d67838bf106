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
  info.HintsRestrictions = {{"Lightning", 1}, {"Wand", 3}, {"Rocket", 5}};
  const auto& c = GetParam();
  EXPECT_EQ(DeadlockHelpGameProcessor::ChooseHint(c.unguessed, c.candidates,
                                                  DeadlockHelpGameProcessor::OrderedRestrictions(info)),
            c.offered);
}

const std::vector<PlayerItem> kAll{PlayerItem::Lightning, PlayerItem::Wand, PlayerItem::Rocket};
INSTANTIATE_TEST_SUITE_P(Table, DeadlockChoice,
                         ::testing::Values(ChoiceCase{4, kAll, PlayerItem::Wand}, ChoiceCase{9, kAll, PlayerItem::Rocket},
                                           ChoiceCase{2, kAll, PlayerItem::Lightning},
                                           ChoiceCase{2, {PlayerItem::Rocket}, PlayerItem::Rocket},
                                           ChoiceCase{3, {}, PlayerItem::None}));

TEST(DeadlockRestrictions, ALaterEntryOfATypeReplacesTheEarlierInItsPlaceAndUnknownNamesAreDropped) {
  Corvane::Models::Data::Settings::DeadlockHelpInfo info;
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
  ~DeadlockTriggers() override { testing_support::GameScene::ReleaseSharedState(); }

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
  for (int i = 0; i < 5; ++i) processor.OnWordSelected("a", SelectWordResult::Wrong);
  processor.OnWordSelected("xy", SelectWordResult::Wrong);
  processor.OnWordSelected("xyz", SelectWordResult::AlreadyFound);
  processor.OnWordSelected("xyz", SelectWordResult::Wrong);
  EXPECT_EQ(processor.WrongWordsCount(), 2);
  EXPECT_EQ(Helps("mistakes"), 0);
  processor.OnWordSelected("zz", SelectWordResult::Wrong);
  EXPECT_EQ(Helps("mistakes"), 1);
  EXPECT_EQ(processor.WrongWordsCount(), 0);
  // A found word starts the count again.
  processor.OnWordSelected("xy", SelectWordResult::Wrong);
  processor.OnWordSelected("cat", SelectWordResult::Correct);
  EXPECT_EQ(processor.WrongWordsCount(), 0);
}

TEST_F(DeadlockTriggers, TheTimerHelpsAtItsConfiguredTimeOnceTheScreenShows) {
  DeadlockHelpGameProcessor processor(nullptr);
  for (int i = 0; i < 700; ++i) {
    Tick(1.0f / 60);
    processor.Update();
  }
  EXPECT_EQ(Helps("timer"), 0);  // not shown yet: inactive
  processor.OnGameScreenShown();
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
  EXPECT_NEAR(processor.TimerDelay(), 10, 0.3f);
}

}  // namespace
