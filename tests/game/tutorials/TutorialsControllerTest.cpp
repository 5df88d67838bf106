/*
 * Tests the queue that decides which tutorial is shown and when, and the overlays built for it. A
 * setting registers with the controller when it is enabled, SetEvent queues a request for its
 * type, and later ticks show it once nothing holds it back. The tests move time by hand around a
 * pause of about 0.3 s, so the length of each tick matters. Whether a tutorial is done is kept in
 * PlayerPrefs, apart from whether it is shown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/ui/RichTextLabel.h"
#include <cmath>
#include "shell/dialogs/DialogsManager.h"
#include "game/tutorials/logics/UniversalTutorialLogic.h"
#include "game/tutorials/views/BaseHandCombineView.h"
#include "game/tutorials/views/MessageCombineView.h"
#include "game/tutorials/views/TutorialView.h"
#include "game/tutorials/TutorialsFixture.h"

namespace {

using namespace tutorials_testing;
using Corvane::Tutorials::Orientation;
using Corvane::Tutorials::UniversalTutorialLogic;

class TutorialsControllerTest : public TutorialsTest {};

TEST_F(TutorialsControllerTest, ARequestMadeTwiceIsQueuedOnce) {
  controller->SetEvent(TutorialType::PlayButton);
  controller->SetEvent(TutorialType::PlayButton);
  // The second request is dropped and does not move the first.
  EXPECT_EQ(controller->Requests(), std::vector<TutorialType>{TutorialType::PlayButton});
}

TEST_F(TutorialsControllerTest, RegisteredRequestsComeFirstByPriorityAndUnregisteredOnesKeepTheirOrder) {
  Enable(Add(TutorialType::StarsBonusBox, 5));
  Enable(Add(TutorialType::PiggyBank, 1));
  controller->SetEnabled(false);  // nothing shows: only the order is looked at
  controller->SetEvent(TutorialType::Prediction);
  controller->SetEvent(TutorialType::PiggyBank);
  controller->SetEvent(TutorialType::QuestActivation);
  controller->SetEvent(TutorialType::StarsBonusBox);
  // Priority 5 goes before 1 although it was asked for last. The two types without a setting
  // follow in the order of their requests, Prediction before QuestActivation.
  EXPECT_EQ(controller->Requests(), (std::vector<TutorialType>{TutorialType::StarsBonusBox, TutorialType::PiggyBank,
                                                               TutorialType::Prediction, TutorialType::QuestActivation}));
}

TEST_F(TutorialsControllerTest, FiftyRandomUnregisteredRequestsSortUnderAStrictWeakOrdering) {
  Enable(Add(TutorialType::StarsBonusBox, 5));
  // Multi-play outranks priority: this setting has priority 1 and still sorts before the one with
  // 5.
  Enable(Add(TutorialType::PiggyBank, 1))->isMultiPlay = true;
  controller->SetEnabled(false);
  // A fixed seed gives the same requests on each run, so a failure can be repeated.
  kiln::Random::Seed(7);
  std::vector<TutorialType> arrival;
  for (int i = 0; i < 50; ++i) {
    auto type = static_cast<TutorialType>(kiln::Random::Range(1, 29));
    // Repeated draws are recorded only once, as the queue holds a type once, in the place of its
    // first request.
    if (std::find(arrival.begin(), arrival.end(), type) == arrival.end()) arrival.push_back(type);
    controller->SetEvent(type);
  }
  const auto& queue = controller->Requests();
  // Irreflexive, asymmetric and transitive over every triple of the queue.
  for (auto a : queue) {
    // An element must not go before itself; std::sort has undefined behaviour with a comparison
    // that breaks any of these rules.
    EXPECT_FALSE(controller->GoesBefore(a, a));
    for (auto b : queue) {
      EXPECT_FALSE(controller->GoesBefore(a, b) && controller->GoesBefore(b, a));
      for (auto c : queue)
        if (controller->GoesBefore(a, b) && controller->GoesBefore(b, c)) EXPECT_TRUE(controller->GoesBefore(a, c));
    }
  }
  // The rules alone do not prove that the queue was sorted, so its actual order is checked against
  // the same comparison.
  EXPECT_TRUE(std::is_sorted(queue.begin(), queue.end(),
                             [&](TutorialType a, TutorialType b) { return controller->GoesBefore(a, b); }));
  // Multi-play first (the piggy bank over the scene's block screen by priority), and
  // the unregistered ones in the order they came.
  const std::vector<TutorialType> registered{TutorialType::PiggyBank, TutorialType::TutorialBlockScreen,
                                             TutorialType::StarsBonusBox};
  // The expected order is built without GoesBefore, so a mistake in the comparison cannot hide
  // itself.
  std::vector<TutorialType> expected;
  // A registered type belongs in the list only if the random draws asked for it.
  for (auto t : registered)
    if (std::count(arrival.begin(), arrival.end(), t)) expected.push_back(t);
  for (auto t : arrival)
    if (std::find(registered.begin(), registered.end(), t) == registered.end()) expected.push_back(t);
  EXPECT_EQ(queue, expected);
}

TEST_F(TutorialsControllerTest, OneOverlayAtATimeAndTheNextNoSoonerThanThePauseAfterAHide) {
  auto* first = Enable(Add(TutorialType::StarsBonusBox, 5));
  auto* second = Enable(Add(TutorialType::PiggyBank, 1));
  auto* beside = Enable(Add(TutorialType::Prediction, 0));
  // A multi-play setting may be shown next to another overlay and need not wait for it to hide.
  beside->isMultiPlay = true;
  controller->SetEvent(TutorialType::StarsBonusBox);
  controller->SetEvent(TutorialType::PiggyBank);
  // Just over the pause, so the first overlay may appear; the shorter ticks further down are then
  // measured against the same limit.
  Tick(0.31f);
  EXPECT_TRUE(controller->IsShown(TutorialType::StarsBonusBox));
  EXPECT_TRUE(first->IsShown);
  Frames(5);
  EXPECT_FALSE(controller->IsShown(TutorialType::PiggyBank));
  controller->SetEvent(TutorialType::Prediction);
  // Far less than the pause, yet enough here because the setting is multi-play.
  Tick(0.02f);
  EXPECT_TRUE(controller->IsShown(TutorialType::Prediction));

  // A tap does more than hide: it marks the tutorial as done and takes its setting out of the
  // controller.
  first->OnClick();
  EXPECT_FALSE(TutorialSetting::IsActive(TutorialType::StarsBonusBox));
  EXPECT_FALSE(controller->HasTutorial(TutorialType::StarsBonusBox));
  // Both overlays hide with no tick between them, so the pause is counted from one moment.
  beside->Hide();
  // 17 frames are about 0.283 s, still inside the pause. The 0.02 s after them make it about 0.303
  // s, and the waiting request is shown.
  for (int i = 0; i < 17; ++i) {
    Tick(0.0166667f);
    EXPECT_FALSE(controller->IsShown(TutorialType::PiggyBank)) << "frame " << i;
  }
  Tick(0.02f);
  EXPECT_TRUE(controller->IsShown(TutorialType::PiggyBank));
  EXPECT_TRUE(second->IsShown);
}

TEST_F(TutorialsControllerTest, RemovingASettingWithGroupsDequeuesAndBlocksThemUntilDisabled) {
  auto* owner = Enable(Add(TutorialType::PlayButton, 9));
  // The owner stands for these types as well, so finishing it settles them too.
  owner->groups = {TutorialType::StarsBonusBox, TutorialType::PiggyBank};
  auto* a = Enable(Add(TutorialType::StarsBonusBox));
  auto* b = Enable(Add(TutorialType::PiggyBank));
  // All three are queued, but the owner has the highest priority and is shown first.
  for (auto t : {TutorialType::PlayButton, TutorialType::StarsBonusBox, TutorialType::PiggyBank}) controller->SetEvent(t);
  Tick(0.31f);
  ASSERT_TRUE(controller->IsShown(TutorialType::PlayButton));
  owner->Hide();
  // Hiding the owner removes its own request and those of its groups, so neither follows it after
  // the pause.
  EXPECT_TRUE(controller->Requests().empty());
  EXPECT_TRUE(a->Block);
  EXPECT_TRUE(b->Block);
  controller->SetEvent(TutorialType::StarsBonusBox);
  // A second is well past the pause, so only the block can be holding the overlay back.
  Tick(1);
  EXPECT_FALSE(controller->IsShown(TutorialType::StarsBonusBox));
  // Switching the object off is what lifts the block; b is left alone and is not needed further.
  a->GetGameObject().SetActive(false);
  a->GetGameObject().SetActive(true);
  EXPECT_FALSE(a->Block);
  controller->SetEvent(TutorialType::StarsBonusBox);
  // The pause ran out during the long tick above, so a short one is enough now.
  Tick(0.02f);
  EXPECT_TRUE(controller->IsShown(TutorialType::StarsBonusBox));
}

TEST_F(TutorialsControllerTest, ADoneFlagKeepsItsTutorialFromEverShowing) {
  // With nothing stored a tutorial counts as active; a stored 0 marks it as done.
  EXPECT_TRUE(TutorialSetting::IsActive(TutorialType::Prediction));
  kiln::PlayerPrefs::SetInt("TutorialSetting:Prediction", 0);
  // The flag is written before the setting is enabled, so enabling it does not even register it.
  auto* setting = Enable(Add(TutorialType::Prediction));
  setting->isOnEnable = true;
  controller->SetEvent(TutorialType::Prediction);
  Tick(1);
  EXPECT_FALSE(controller->IsShown(TutorialType::Prediction));
  EXPECT_FALSE(controller->HasTutorial(TutorialType::Prediction));
}

TEST_F(TutorialsControllerTest, DisablingADuplicateKeepsTheRegisteredSetting) {
  auto* registered = Enable(Add(TutorialType::PlayButton));
  // The first setting of a type keeps its place; a second one does not replace it.
  auto* duplicate = Enable(Add(TutorialType::PlayButton));
  EXPECT_EQ(controller->RegisteredSetting(TutorialType::PlayButton), registered);
  // The controller must compare the setting and not just its type, or the duplicate would take the
  // registered one away with it.
  duplicate->GetGameObject().SetActive(false);
  EXPECT_EQ(controller->RegisteredSetting(TutorialType::PlayButton), registered);
  registered->GetGameObject().SetActive(false);
  EXPECT_FALSE(controller->HasTutorial(TutorialType::PlayButton));
}

TEST_F(TutorialsControllerTest, AnOpenDialogLetsOnlySettingsThatAllowItShowAndTheBlockScreenNeedsNoPause) {
  // A dialog is opened first and given two frames, so that it is active before any tutorial asks
  // to be shown.
  Corvane::Dialogs::DialogsManager::Instance()->ShowLockScreenDialog();
  Frames(2);
  auto* plain = Enable(Add(TutorialType::PlayButton, 9));
  auto* block = Enable(Add<Corvane::Tutorials::TutorialBlockScreen>(TutorialType::TutorialBlockScreen, 0,
                                                                    {CombineType::BlockScreen}));
  block->needShowOnDialogsToo = true;
  controller->SetEvent(TutorialType::PlayButton);
  // The pause is over and the priority is high, so the open dialog is the only thing in the way.
  Tick(0.31f);
  EXPECT_FALSE(plain->IsShown);
  controller->SetScreenBlockEvent();
  // A thousandth of a second is far below the pause, so the block screen cannot have waited for
  // it.
  Tick(0.001f);
  EXPECT_TRUE(controller->IsShown(TutorialType::TutorialBlockScreen));
  controller->HideTutorialAndRemoveFromOrder(TutorialType::TutorialBlockScreen, 0);
  EXPECT_FALSE(controller->IsShown(TutorialType::TutorialBlockScreen));
  // Hiding the block screen does not mark it as done, so it can be used again.
  EXPECT_TRUE(TutorialSetting::IsActive(TutorialType::TutorialBlockScreen));
}

// An auto-closing reminder hides itself after its time and stays to be shown again.
TEST_F(TutorialsControllerTest, AnAutoClosingReminderHidesAtItsTimeWithoutBeingDone) {
  auto* reminder = Add<UniversalTutorialLogic>(TutorialType::None);
  // This kind of setting takes its type from its own field, so the field must be set before the
  // setting is enabled and registers.
  reminder->tutorialType = TutorialType::DideraReminder;
  reminder->autocloseAfterSec = 5;
  // With this set, enabling the setting makes the request by itself; no SetEvent is called here.
  reminder->isOnEnable = true;
  Enable(reminder);
  Tick(0.31f);
  ASSERT_TRUE(controller->IsShown(TutorialType::DideraReminder));
  // 4.9 s stay just inside the 5 s limit, and the 0.2 s that follow cross it.
  Tick(4.9f);
  EXPECT_TRUE(reminder->IsShown);
  Tick(0.2f);
  EXPECT_FALSE(reminder->IsShown);
  EXPECT_FALSE(controller->IsShown(TutorialType::DideraReminder));
  EXPECT_TRUE(TutorialSetting::IsActive(TutorialType::DideraReminder));
  // The default of -1 comes back, so closing by time wrote no flag at all, neither done nor
  // active.
  EXPECT_EQ(kiln::PlayerPrefs::GetInt("TutorialSetting:DideraReminder", -1), -1);
}

TEST_F(TutorialsControllerTest, ShowOnlyOnceCountsAsDoneWhenHiddenByCodeBeforeATap) {
  auto* setting = Enable(Add(TutorialType::PiggyBank));
  setting->showOnlyOnce = true;
  controller->SetEvent(TutorialType::PiggyBank);
  Tick(0.31f);
  // Hidden by code and not through OnClick: with showOnlyOnce, having been shown is enough to be
  // done.
  setting->Hide();
  EXPECT_FALSE(TutorialSetting::IsActive(TutorialType::PiggyBank));
}

}  // namespace

namespace {

using namespace tutorials_testing;
using Corvane::Tutorials::Orientation;

class TutorialViews : public TutorialsTest {
 protected:
  // The overlay part of that type shown for the setting's type.
  template <class View>
  View* Part(TutorialType type, CombineType part) {
    // Gives null both when no overlay is shown for the type and when the part is of another class,
    // so tests check the result before using it.
    auto* view = controller->ShownView(type);
    return view ? dynamic_cast<View*>(view->Part(part)) : nullptr;
  }
};

TEST_F(TutorialViews, TheBackgroundGoesBehindThePartsBuiltInTheSettingsOrder) {
  // The three parts differ in kind, so the place of each among the siblings can be told apart.
  auto* setting = Enable(Add(TutorialType::PlayButton, 0,
                             {CombineType::Background, CombineType::Message, CombineType::HandClick}));
  controller->SetEvent(TutorialType::PlayButton);
  Tick(0.31f);
  auto* view = controller->ShownView(TutorialType::PlayButton);
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->Parts().size(), 3u);
  // The background has to be the first sibling, behind the others; the message and the hand then
  // keep the order of the list.
  EXPECT_EQ(view->Part(CombineType::Background)->GetTransform().GetSiblingIndex(), 0);
  EXPECT_LT(view->Part(CombineType::Message)->GetTransform().GetSiblingIndex(),
            view->Part(CombineType::HandClick)->GetTransform().GetSiblingIndex());
  EXPECT_EQ(Part<Corvane::Tutorials::MessageCombineView>(TutorialType::PlayButton, CombineType::Message)->text->GetText(),
            "Well done! Tap Play for the next puzzle.");
  // With this set, a tap on the background no longer closes the overlay, and only a call from code
  // does.
  setting->controlTutorialHideByCode = true;
  view->Part(CombineType::Background)->OnClick();
  EXPECT_TRUE(controller->IsShown(TutorialType::PlayButton));
}

TEST_F(TutorialViews, AMessageAtTheLeftEdgeWithSidesLeftThenRightGoesRight) {
  auto* setting = Add(TutorialType::PlayButton, 0, {CombineType::Message});
  // The sides are tried in this order, so Left is considered first and Right is taken only when
  // Left does not fit.
  setting->orientationsMessages = {Orientation::Left, Orientation::Right};
  auto* rect = setting->RectTransform();
  // Equal anchors at x = 0 pin the setting to the left edge at half height. Set 60 units in from
  // there, it leaves too little room for a message on its left.
  rect->SetAnchorMin({0, 0.5f});
  rect->SetAnchorMax({0, 0.5f});
  rect->SetAnchoredPosition({60, 0});
  Enable(setting);
  controller->SetEvent(TutorialType::PlayButton);
  Tick(0.31f);
  auto* message = Part<Corvane::Tutorials::MessageCombineView>(TutorialType::PlayButton, CombineType::Message);
  ASSERT_NE(message, nullptr);
  EXPECT_GT(message->GetTransform().Position().x, setting->GetTransform().Position().x);
}

TEST_F(TutorialViews, AHandLookingToItsRightTurnsHalfARoundAndIsMirrored) {
  // A vector along negative x is half a turn away from the x axis.
  EXPECT_FLOAT_EQ(Corvane::Tutorials::BaseHandCombineView::AngleFromXAxis({-5, 0, 0}), 180);
  struct LookRight : TestSetting {
    // The target lies 300 units to the right. Taken from the target back to the hand, 100 - 400
    // gives (-300, 0), which has the same angle of 180 as the vector above.
    PointInfo GetPointInfo() override { return {{100, 200, 0}, {400, 200, 0}}; }
  };
  auto* setting = Enable(Add<LookRight>(TutorialType::PlayButton, 0, {CombineType::HandPointer}));
  setting->type = TutorialType::PlayButton;
  controller->SetEvent(TutorialType::PlayButton);
  Tick(0.31f);
  auto* hand = Part<Corvane::Tutorials::HandPointerCombineView>(TutorialType::PlayButton, CombineType::HandPointer);
  ASSERT_NE(hand, nullptr);
  // The absolute value is compared because 180 and -180 are the same turn.
  EXPECT_NEAR(std::fabs(hand->GetTransform().LocalEulerAngles().z), 180, 0.01f);
  // Half a turn alone would leave the hand upside down; the negative y scale sets it upright
  // again.
  EXPECT_LT(hand->GetTransform().LocalScale().y, 0);
}

}  // namespace
