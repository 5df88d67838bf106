// The star box: the step anchored when a box starts filling, opening the container,
// the stars spent only when the items are received, and the settings check.
#include <gtest/gtest.h>

#include <string>

#include "analytics/AnalyticsController.h"
#include "data/PlayerGameProgress.h"
#include "data/PlayerInventory.h"
#include "data/settings/GameSettings.h"
#include "data/settings/RemoteConfigUtils.h"
#include "meta/rewards/ReceiveItemsDialogController.h"
#include "meta/starbox/StarBoxMainMenuGameEventView.h"
#include "shell/dialogs/DialogsFixture.h"

namespace {

using Corvane::Models::Data::PlayerGameProgress;
using Corvane::Models::Data::PlayerInventory;
using Corvane::Models::Data::Settings::Base::RemoteConfigUtils;
using Corvane::Views::MainScreen::MainMenu::GameEvents::StarBoxMainMenuGameEventView;
constexpr const char* kKey = "rl_event_star_box_settings";

// Steps of 5 stars from level id 0 and 8 from 50, one coin slot per container.
constexpr const char* kSteps = R"({
  "StarBoxProgressInfo": [{"LevelId": 0, "StarsCount": 5}, {"LevelId": 50, "StarsCount": 8}],
  "StarBoxContainers": [{"LevelId": 0, "Slots": [{"Items": [{"Type": "Coins", "MinAmount": 10, "MaxAmount": 10, "Probability": 1}]}]}]})";

class StarBoxTest : public dialogs_testing::DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    // The steps are saved and loaded before the widget is created, so it starts on the test's
    // values and not on the built-in ones.
    RemoteConfigUtils::SaveFile(kKey, kSteps);
    Settings().Update();
    widget = kiln::GameObject::Create("StarBox")->AddComponent<StarBoxMainMenuGameEventView>();
  }
  void TearDown() override {
    DialogsTest::TearDown();
    // Released after the dialogs are torn down. The next test then builds its settings anew and
    // does not inherit these steps.
    Corvane::Models::Data::Settings::GameSettings::ReleaseInstance();
  }
  static Corvane::Models::Data::Settings::Events::StarBox::StarBoxGameEventSettings& Settings() {
    return Corvane::Models::Data::Settings::GameSettings::Instance().StarBoxGameEventSettings;
  }
  static int Stars() { return PlayerInventory::Instance().StarBoxEventStars(); }
  // There must be a step for the current box: the pointer is used unchecked, and the fallback test
  // asserts it first.
  static int Step() { return Settings().CurrentBoxProgressInfo()->StarsCount; }
  static std::string LastClick() {
    std::string value = "<none>";
    for (const auto& e : Corvane::Modules::Analytics::AnalyticsController::Instance()->TrackedEvents())
      if (e.Operation == "TrackStarBoxClick") value = e.Value;
    return value;
  }
  // Finds the dialog by its type among the active ones and returns null when the tap opened none.
  Corvane::Dialogs::ReceiveItemsDialogController* OpenedDialog() {
    for (auto* dialog : manager->ActiveDialogs())
      if (auto* receive = dynamic_cast<Corvane::Dialogs::ReceiveItemsDialogController*>(dialog)) return receive;
    return nullptr;
  }

  StarBoxMainMenuGameEventView* widget = nullptr;
};

// Level 48 is below 50, so the box needs 5 stars and goes on needing 5 after the player reaches
// level 60.
TEST_F(StarBoxTest, ABoxKeepsTheStepOfItsAnchorAndSpendsItsStarsOnlyWhenTheItemsAreReceived) {
  PlayerGameProgress::Instance().UnlockedLevelId(48);
  EXPECT_EQ(Step(), 5);  // anchored at 48
  PlayerGameProgress::Instance().UnlockedLevelId(60);
  EXPECT_EQ(Settings().AnchoredLevelId(), 48);
  EXPECT_EQ(Step(), 5);
  PlayerInventory::Instance().StarBoxEventStars(12);
  widget->OnClick();
  EXPECT_EQ(LastClick(), "available");
  auto* dialog = OpenedDialog();
  ASSERT_NE(dialog, nullptr);
  RunFor(1.0f);
  // Opening the dialog costs nothing yet. Stars and anchor must both still be those of the old
  // box.
  EXPECT_EQ(Stars(), 12);
  EXPECT_EQ(Settings().AnchoredLevelId(), 48);
  // Raised by hand in place of the player taking the items. It spends the step of the old box, 12
  // - 5 = 7; the new step of 8 would leave 4.
  dialog->ItemsReceived.Raise();
  EXPECT_EQ(Stars(), 7);
  // The next box anchors at the level of this moment.
  EXPECT_EQ(Settings().AnchoredLevelId(), 60);
  // Level 60 is past 50, so the new box needs 8, and the 7 stars left over are one short.
  EXPECT_EQ(Step(), 8);
  EXPECT_FALSE(Settings().IsReadyForOpen());
  widget->Refresh();
  EXPECT_FALSE(widget->IsReadyForOpen());
}

TEST_F(StarBoxTest, ATapOnABoxThatIsNotReadyOnlyReportsTheClick) {
  // One star short of the step of 5.
  PlayerInventory::Instance().StarBoxEventStars(4);
  widget->OnClick();
  EXPECT_EQ(LastClick(), "unavailable");
  EXPECT_EQ(OpenedDialog(), nullptr);
  EXPECT_EQ(Stars(), 4);
}

TEST_F(StarBoxTest, ALayerWithoutAStepForTheFirstLevelOrWithAnEmptyStepFallsBack) {
  // The first layer has no step for levels 0 to 9. The second would have a box that is full
  // without a single star.
  for (const char* broken : {R"({"StarBoxProgressInfo": [{"LevelId": 10, "StarsCount": 5}]})",
                             R"({"StarBoxProgressInfo": [{"LevelId": 0, "StarsCount": 0}]})"}) {
    RemoteConfigUtils::SaveFile(kKey, broken);
    Settings().Update();
    EXPECT_FALSE(RemoteConfigUtils::HasFile(kKey)) << broken;
    ASSERT_NE(Settings().CurrentBoxProgressInfo(), nullptr) << broken;
    EXPECT_GT(Step(), 0) << broken;
  }
}

}  // namespace
