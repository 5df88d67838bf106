/*
 * Checks the dialog manager's life cycle: opening, closing, pooling, the stack of active dialogs,
 * the back key and which dialog takes touches. Most tests open dialogs through the manager, run
 * just past the 0.3 s show or close animation, then compare the event log or the raycaster state.
 * Some events are raised inside the open or close call and the rest when the animation ends, so
 * the place of each wait decides what a check proves. Passing false to CloseDialog skips the
 * animation and finishes the close on the spot.
 */
#include <gtest/gtest.h>

#include "meta/rateus/RateUsDialogController.h"

#include "commerce/offers/PlacementOffersSetDialogControllerBase.h"
#include "commerce/offers/SaleOffersSet.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/dialogs/LevelCompleteDialogController.h"
#include "meta/quests/QuestDialogController.h"
#include "meta/update/UpdateDialogController.h"
#include "meta/rewards/ReceiveItemsDialogController.h"
#include "shell/dialogs/ExitDialogController.h"
#include "shell/dialogs/LockScreenDialogController.h"
#include "shell/dialogs/NotificationDialogController.h"
#include "shell/dialogs/WaitingDialogController.h"
#include "shell/screens/BaseScreenController.h"
#include "DialogsFixture.h"

namespace {

using namespace dialogs_testing;
using Corvane::Dialogs::ExitDialogController;
using Corvane::Dialogs::LockScreenDialogController;
using Corvane::Dialogs::ReceiveItemsDialogController;

using DialogsFramework = DialogsTest;

// The plain templates grow their panel in over 0.3 s.
constexpr float kPlainShow = 0.3f;

TEST_F(DialogsFramework, OpenAndCloseRaiseTheirEventsInOrder) {
  BaseDialogController* dialog = manager->ShowDialog(
      DialogType::Exit,
      [this](BaseDialogController* d) {
        // Notes whether the object is active when the callback runs. It must still be hidden, so
        // the caller can fill it in before it is seen.
        calls("initialize:" + std::string(d->GetGameObject().ActiveSelf() ? "active" : "hidden"));
        Follow(d);
      },
      [this](BaseDialogController*) { calls("onShowComplete"); });
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(calls.calls, (std::vector<std::string>{"initialize:hidden", "OnDialogOpenStart:Exit", "OnOpenStart:Exit"}));
  EXPECT_TRUE(dialog->IsDialogOpen());
  EXPECT_TRUE(manager->HasActiveDialog());

  // The extra 0.05 s puts the clock safely past the end of the animation, three frames beyond the
  // 18 that 0.3 s takes.
  RunFor(kPlainShow + 0.05f);
  EXPECT_EQ(calls.calls, (std::vector<std::string>{"initialize:hidden", "OnDialogOpenStart:Exit", "OnOpenStart:Exit",
                                                   "OnOpen:Exit", "OnDialogOpen:Exit", "onShowComplete"}));

  calls.Clear();
  // Added after the fixture's own listener, so its entry follows OnDialogClose. It shows that
  // subscribers see the dialog already off the stack and its object deactivated.
  subscriptions += manager->OnDialogClose.Add([this](BaseDialogController* d) {
    calls(std::string("stack:") + (manager->HasActiveDialog() ? "up" : "empty") +
          (d->GetGameObject().ActiveSelf() ? " active" : " parked"));
  });
  dialog->CloseDialog();
  // A dialog stops counting as open as soon as its close begins, although it stays visible until
  // the animation ends.
  EXPECT_FALSE(dialog->IsDialogOpen());
  EXPECT_EQ(calls.calls, (std::vector<std::string>{"OnDialogCloseStart:Exit", "OnCloseStart:Exit"}));
  EXPECT_EQ(sounds.calls, (std::vector<std::string>{"sound:Close"}));
  RunFor(kPlainShow + 0.05f);
  EXPECT_EQ(calls.calls, (std::vector<std::string>{"OnDialogCloseStart:Exit", "OnCloseStart:Exit", "OnClose:Exit",
                                                   "OnDialogClose:Exit", "stack:empty parked"}));
}

TEST_F(DialogsFramework, ADialogWithoutElementAnimationsCompletesAfterAZeroWait) {
  // The spinner has no element animations.
  manager->ShowWaitingDialog("iap", false, false, false);
  // Even with nothing to animate, the open event waits for the next frame. Code that opens a
  // dialog can therefore still subscribe to it after the call returns.
  EXPECT_EQ(calls.calls, (std::vector<std::string>{"OnDialogOpenStart:Waiting"}));
  Frames(1);
  EXPECT_EQ(calls.calls, (std::vector<std::string>{"OnDialogOpenStart:Waiting", "OnDialogOpen:Waiting"}));
  manager->HideWaitingDialog("iap");
  EXPECT_EQ(calls.calls.back(), "OnDialogCloseStart:Waiting");
  Frames(1);
  // After the close has finished, the instance is back in the pool and can be handed out again.
  EXPECT_EQ(manager->IdleCount(DialogType::Waiting), 1u);
}

TEST_F(DialogsFramework, ATypeOpenedTwiceGivesTwoInstancesUnlessItMayShowOnlyOnce) {
  BaseDialogController* first = manager->ShowExitDialog();
  BaseDialogController* second = manager->ShowExitDialog();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  // The stack is kept in opening order with the newest last, which is the end the back key works
  // on.
  EXPECT_EQ(manager->ActiveDialogs(), (std::vector<BaseDialogController*>{first, second}));

  Corvane::Modules::Offers::SaleOffersSet custom{"CustomSaleDialog"};
  BaseDialogController* sale = manager->ShowPlacementSaleDialog(custom, "test");
  ASSERT_NE(sale, nullptr);
  calls.Clear();
  // While the first sale dialog is up, a second request gives null, so callers have to check the
  // result. No event is raised and the stack keeps its three entries.
  EXPECT_EQ(manager->ShowPlacementSaleDialog(custom, "again"), nullptr);
  EXPECT_TRUE(calls.calls.empty());
  EXPECT_EQ(manager->ActiveDialogs().size(), 3u);
}

TEST_F(DialogsFramework, SilentDialogsStayOffTheStackAndRaiseNoCloseEvent) {
  manager->ShowNotification("hello", 1.5f);
  manager->ShowWaitingDialog("", true, true, true);
  EXPECT_FALSE(manager->HasActiveDialog());
  EXPECT_FALSE(manager->CloseLastActiveDialog());  // the back key reaches the screen
  // The notification was given 1.5 s, so at 0.5 s it is still up and the calls below are what
  // close it.
  RunFor(0.5f);
  calls.Clear();
  manager->TryCloseNotification();
  manager->HideWaitingDialog("");
  RunFor(0.5f);
  // Half a second later only the close starts are logged. Code that waits for OnDialogClose will
  // not hear from these dialogs.
  EXPECT_EQ(calls.calls, (std::vector<std::string>{"OnDialogCloseStart:Notification", "OnDialogCloseStart:Waiting"}));
}

// Columns: the dialog on top, whether the back key closes it.
struct BackKeyCase {
  const char* name;
  // Each case opens its dialog through the manager it is given, since the manager does not exist
  // yet when the case table is built.
  std::function<BaseDialogController*(DialogsManager&)> open;
  bool closes;
};

class BackKey : public DialogsTest, public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(BackKey, ClosesTheTopDialogOnlyWhenItIsCancelableAndAlwaysCountsAsHandled) {
  // Lies under the dialog being tested and is cancelable itself. It must stay open even when the
  // top one refuses, so the key never falls through to it.
  BaseDialogController* below = manager->ShowExitDialog();
  BaseDialogController* top = GetParam().open(*manager);
  ASSERT_NE(top, nullptr);
  RunFor(kPlainShow + 0.05f);
  // True means the key was used up, also when the top dialog ignores it.
  EXPECT_TRUE(manager->CloseLastActiveDialog());
  RunFor(kPlainShow + 0.05f);
  EXPECT_EQ(top->IsDialogOpen(), !GetParam().closes);
  EXPECT_TRUE(below->IsDialogOpen());
}

// One cancelable dialog and three that are not. The last argument names each test after its case,
// so the names must be unique and made of characters that are legal in a test name.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, BackKey,
    ::testing::Values(
        BackKeyCase{"Exit", [](DialogsManager& m) -> BaseDialogController* { return m.ShowExitDialog(); }, true},
        BackKeyCase{"ReceiveItems",
                    [](DialogsManager& m) -> BaseDialogController* {
                      return m.ShowReceiveItemsDialog(nullptr, Corvane::Dialogs::ReceiveItemsDialogType::StarsBox, {},
                                                      nullptr);
                    },
                    false},
        BackKeyCase{"LockScreen", [](DialogsManager& m) -> BaseDialogController* { return m.ShowLockScreenDialog(); },
                    false},
        BackKeyCase{"LevelComplete",
                    [](DialogsManager& m) -> BaseDialogController* { return m.ShowLevelCompleteDialog(); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Only an empty stack gives false here. A top dialog that refuses to close gives true.
TEST_F(DialogsFramework, TheBackKeyWithNoDialogUpIsNotHandled) { EXPECT_FALSE(manager->CloseLastActiveDialog()); }

TEST_F(DialogsFramework, SubscribersLastOneShowing) {
  ExitDialogController* dialog = manager->ShowExitDialog();
  int opened = 0;
  // The token is held until the end of the test, so it is the release of the dialog, not the loss
  // of the token, that clears the subscriber.
  auto token = dialog->OnOpen.Add([&](BaseDialogController*) { ++opened; });
  RunFor(kPlainShow + 0.05f);
  dialog->CloseDialog(false);
  // The subscribers must go when the dialog returns to the pool. Otherwise the next user of the
  // same instance would set off callbacks from an earlier showing.
  EXPECT_EQ(dialog->OnOpen.Count(), 0u);
  EXPECT_EQ(dialog->OnClose.Count(), 0u);

  ExitDialogController* again = manager->ShowExitDialog();
  EXPECT_EQ(again, dialog);  // the pool hands the same instance out again
  RunFor(kPlainShow + 0.05f);
  // The second showing opened fully, yet the counter stays at 1 because the old callback is gone.
  EXPECT_EQ(opened, 1);
}

TEST_F(DialogsFramework, ALockingDialogIsUntouchableWhileItAnimatesAndLocksTheOneBelow) {
  BaseDialogController* bottom = manager->ShowExitDialog();
  RunFor(kPlainShow + 0.05f);
  EXPECT_TRUE(Touchable(bottom));

  // A plain dialog that stays up by itself (the quest dialog closes at once without a quest).
  BaseDialogController* middle = manager->ShowRateUsDialog();
  // Checked right after the call, while the new dialog is still animating in. Neither it nor the
  // one below may take touches yet.
  EXPECT_FALSE(Touchable(middle));
  EXPECT_FALSE(Touchable(bottom));
  RunFor(kPlainShow + 0.05f);
  EXPECT_TRUE(Touchable(middle));

  BaseDialogController* top = manager->ShowUpdateDialog();
  RunFor(kPlainShow + 0.05f);
  EXPECT_FALSE(Touchable(middle));

  // Closes a dialog from the middle of the stack. The one below must not be unlocked by this,
  // because another locking dialog still covers it.
  middle->CloseDialog();
  EXPECT_FALSE(Touchable(middle));
  RunFor(kPlainShow + 0.05f);
  EXPECT_FALSE(Touchable(bottom));  // still under the top one
  EXPECT_TRUE(Touchable(top));

  // With the middle one already gone, this close has to reach past it and unlock the bottom
  // dialog.
  top->CloseDialog();
  RunFor(kPlainShow + 0.05f);
  EXPECT_TRUE(Touchable(bottom));
}

TEST_F(DialogsFramework, ANonLockingDialogStaysTouchableAndLeavesTheOneBelowTouchable) {
  BaseDialogController* below = manager->ShowExitDialog();
  RunFor(kPlainShow + 0.05f);
  BaseDialogController* result = manager->ShowLevelCompleteDialog();
  // No time has passed since the call, so the dialog takes touches during its own show animation
  // and never locked the one below.
  EXPECT_TRUE(Touchable(result));
  EXPECT_TRUE(Touchable(below));
}

// The smallest screen that can be created: it only answers which screen it is.
class TestScreen : public Corvane::Screens::BaseScreenController {
 public:
  Corvane::Screens::Screen Screen() const override { return Corvane::Screens::Screen::Main; }
};

TEST_F(DialogsFramework, ADialogClosedDuringItsShowStaysUntouchableAndKeepsTheScreenBehindItOff) {
  auto* screenObject = engine.Scenes().GetSceneByName("Dialogs")->CreateObject("Screen");
  // The checks below read the screen's raycaster, so its object needs one.
  screenObject->AddComponent<kiln::GraphicRaycaster>();
  auto* screen = screenObject->AddComponent<TestScreen>();
  screen->Open();

  BaseDialogController* dialog = manager->ShowDialog(DialogType::Exit, [this](BaseDialogController* d) { Follow(d); },
                                                     [this](BaseDialogController*) { calls("onShowComplete"); });
  // Closes at 0.15 s, half way through the 0.3 s show, so the show and close times overlap.
  RunFor(kPlainShow / 2);
  dialog->CloseDialog();
  EXPECT_FALSE(screen->Raycaster()->Enabled());

  // The show time runs out first: the caller still hears the open, but neither the
  // closing dialog nor the screen behind it takes touches while it animates out.
  RunFor(kPlainShow / 2 + 0.02f);
  EXPECT_EQ(calls.calls, (std::vector<std::string>{"OnDialogOpenStart:Exit", "OnOpenStart:Exit",
                                                   "OnDialogCloseStart:Exit", "OnCloseStart:Exit", "OnOpen:Exit",
                                                   "onShowComplete"}));
  EXPECT_FALSE(Touchable(dialog));
  EXPECT_FALSE(screen->Raycaster()->Enabled());

  // Runs well past the end of the close. Only now may the screen behind take touches again.
  RunFor(kPlainShow);
  EXPECT_EQ(calls.calls.back(), "OnDialogClose:Exit");
  EXPECT_TRUE(screen->Raycaster()->Enabled());
  screen->Close();
}

TEST_F(DialogsFramework, ADialogClosedWithoutAnimationDuringItsShowNeverOpens) {
  BaseDialogController* dialog = manager->ShowDialog(DialogType::Exit, [this](BaseDialogController* d) { Follow(d); },
                                                     [this](BaseDialogController*) { calls("onShowComplete"); });
  RunFor(kPlainShow / 2);
  // Unlike an animated close, this one finishes at once and has to cancel the pending end of the
  // show.
  dialog->CloseDialog(false);
  // Runs past the moment the show would have ended. Neither OnOpen nor onShowComplete may appear
  // after the dialog went back to the pool.
  RunFor(kPlainShow);
  EXPECT_EQ(calls.calls,
            (std::vector<std::string>{"OnDialogOpenStart:Exit", "OnOpenStart:Exit", "OnDialogCloseStart:Exit",
                                      "OnCloseStart:Exit", "OnClose:Exit", "OnDialogClose:Exit"}));
}

TEST_F(DialogsFramework, ClosingADialogThatIsNotOpenDoesNothing) {
  BaseDialogController* dialog = manager->ShowExitDialog();
  dialog->CloseDialog(false);
  // Clears what the first close logged, so anything found below would come from the second one.
  calls.Clear();
  sounds.Clear();
  dialog->CloseDialog();
  EXPECT_TRUE(calls.calls.empty());
  EXPECT_TRUE(sounds.calls.empty());
}

TEST_F(DialogsFramework, CloseAllClosesEveryCancelableDialog) {
  BaseDialogController* exit = manager->ShowExitDialog();
  BaseDialogController* reward =
      manager->ShowReceiveItemsDialog(nullptr, Corvane::Dialogs::ReceiveItemsDialogType::StarsBox, {}, nullptr);
  BaseDialogController* quest = manager->ShowQuestDialog();
  manager->CloseAllActiveDialogs();
  // The closes are animated, so the stack is compared only after they have had time to finish.
  RunFor(kPlainShow + 0.05f);
  EXPECT_FALSE(exit->IsDialogOpen());
  EXPECT_FALSE(quest->IsDialogOpen());
  // The reward dialog is not cancelable and stays, even though it was opened between the other
  // two.
  EXPECT_EQ(manager->ActiveDialogs(), (std::vector<BaseDialogController*>{reward}));
}

TEST_F(DialogsFramework, AnOpeningIsReportedWithTheTypeName) {
  manager->ShowQuestDialog();
  auto& tracked = Corvane::Modules::Analytics::AnalyticsController::Instance()->TrackedEvents();
  // Stops the test here if nothing was tracked, because back() must not be called on an empty
  // list.
  ASSERT_FALSE(tracked.empty());
  EXPECT_EQ(tracked.back().Operation, "TrackShowDialog");
  EXPECT_EQ(tracked.back().Value, "Quest");
}

TEST_F(DialogsFramework, EveryOpenedTypeHasATemplateWhoseClassAnswersIt) {
  // The dialogs are left open, so each type has to open on top of those before it. The null check
  // stops the test before the pointer is used.
  for (DialogType type : Corvane::Dialogs::DialogTemplates::OpenedTypes()) {
    BaseDialogController* dialog = manager->ShowDialog(type);
    ASSERT_NE(dialog, nullptr) << kiln::EnumName(type);
    EXPECT_EQ(dialog->GetDialogType(), type);
  }
  // A fixed count, so adding or removing an opened type means changing this number too. Without
  // it, a type dropped from the list would simply go untested.
  EXPECT_EQ(Corvane::Dialogs::DialogTemplates::OpenedTypes().size(), 35u);
}

}  // namespace
