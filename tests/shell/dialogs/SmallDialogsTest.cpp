/*
 * Drives the toast, lock screen, loading curtain and waiting spinner through one dialogs manager,
 * moving time with RunFor and then reading what was recorded. The fixture supplies the manager and
 * two recorders: calls lists dialog events in order, and sounds lists played sounds. Both keep
 * growing within a test, so a test interested only in later entries clears them first. Timed
 * checks take one sample just before a deadline and one just after.
 */
#include <gtest/gtest.h>

#include "shell/dialogs/DialogsHelper.h"
#include "shell/dialogs/LoadingDialogController.h"
#include "shell/dialogs/LockScreenDialogController.h"
#include "shell/dialogs/NotificationDialogController.h"
#include "shell/dialogs/WaitingDialogController.h"
#include "DialogsFixture.h"

namespace {

using namespace dialogs_testing;
using Corvane::Dialogs::NotificationDialogController;
using Corvane::Dialogs::NotificationIconType;
using Corvane::Dialogs::NotificationType;
using Corvane::Dialogs::WaitingDialogController;

using SmallDialogs = DialogsTest;

const std::string& ToastText(NotificationDialogController* toast, NotificationType kind) {
  return toast->messages.at(kind)->GetText();
}

// The display time is the requested delay plus 0.01 s per character: 20 characters add 0.2 s to
// 1.5 s, giving 1.7 s. The toast is still up at 1.65 s and has closed by 1.75 s.
TEST_F(SmallDialogs, AToastClosesItselfAfterItsDelayPlusItsCharacters) {
  NotificationDialogController* toast = manager->ShowNotification("twenty characters!!!", 1.5f);
  ASSERT_NE(toast, nullptr);
  EXPECT_FLOAT_EQ(toast->DisplayTime(), 1.7f);
  RunFor(1.65f);
  EXPECT_TRUE(toast->IsDialogOpen());
  RunFor(0.1f);
  EXPECT_FALSE(toast->IsDialogOpen());
  EXPECT_TRUE(toast->GetGameObject().ActiveSelf());  // the toast is never parked
}

TEST_F(SmallDialogs, ASecondToastReplacesTheFirstAndGetsAFullNewTime) {
  NotificationDialogController* first = manager->ShowNotification("first", 1.0f);
  RunFor(0.8f);
  calls.Clear();
  // The same controller is reused and its clock restarts. Six characters give 1.06 s counted from
  // here, so 0.9 s later the toast is still open, although the first one's time has passed; by 1.1
  // s it has closed, once.
  NotificationDialogController* second = manager->ShowNotification("second", 1.0f);
  EXPECT_EQ(first, second);
  EXPECT_EQ(ToastText(second, NotificationType::Simple), "second");
  // The first toast's self-close would have come at 1.05 s; it never runs.
  RunFor(0.9f);
  EXPECT_TRUE(second->IsDialogOpen());
  EXPECT_EQ(std::count(calls.calls.begin(), calls.calls.end(), "OnDialogCloseStart:Notification"), 0);
  RunFor(0.2f);
  EXPECT_FALSE(second->IsDialogOpen());
  EXPECT_EQ(std::count(calls.calls.begin(), calls.calls.end(), "OnDialogCloseStart:Notification"), 1);
}

TEST_F(SmallDialogs, AToastWithIconPlaysItsSoundsAndAPlainToastNoToastSound) {
  NotificationDialogController* plain = manager->ShowNotification("plain", 0.5f);
  RunFor(1.0f);
  EXPECT_FALSE(plain->IsDialogOpen());
  // Only the close sound of the toast's own self-close.
  EXPECT_EQ(sounds.calls, (std::vector<std::string>{"sound:Close"}));

  NotificationDialogController* quest = manager->ShowNotification("done", NotificationIconType::QuestCompleted, 0.5f);
  EXPECT_EQ(quest->SelectedNotificationType(), NotificationType::WithIcon);
  EXPECT_TRUE(quest->icons.at(NotificationIconType::QuestCompleted)->ActiveSelf());
  EXPECT_FALSE(quest->backgrounds.at(NotificationType::Simple)->ActiveSelf());
  EXPECT_EQ(ToastText(quest, NotificationType::WithIcon), "done");
  // Removes the plain toast's close sound. The icon toast's show sound is not lost with it,
  // because it plays in a later frame and not inside ShowNotification.
  sounds.Clear();
  Frames(1);
  EXPECT_EQ(sounds.calls, (std::vector<std::string>{"sound:NotificationWithIconShow"}));
  RunFor(1.0f);
  EXPECT_EQ(sounds.calls, (std::vector<std::string>{"sound:NotificationWithIconShow", "sound:Close",
                                                    "sound:NotificationWithIconHide"}));
}

TEST_F(SmallDialogs, AToastClosedBeforeItsTimeRunsNoneOfItsRemainingSteps) {
  manager->ShowNotification("done", NotificationIconType::QuestCompleted, 0.5f);
  RunFor(0.2f);
  // The toast would close itself at 0.54 s but is closed by hand at 0.2 s. Running well past its
  // time shows that the hide sound is dropped and that no second close starts.
  manager->TryCloseNotification();
  RunFor(1.5f);
  EXPECT_EQ(sounds.calls, (std::vector<std::string>{"sound:NotificationWithIconShow", "sound:Close"}));
  EXPECT_EQ(std::count(calls.calls.begin(), calls.calls.end(), "OnDialogCloseStart:Notification"), 1);
}

TEST_F(SmallDialogs, TheStandardToastsShowTheirKeysText) {
  NotificationDialogController* toast = Corvane::Dialogs::DialogsHelper::Notification::NoInternetConnection();
  ASSERT_NE(toast, nullptr);
  // Without a language table loaded the key itself is shown.
  EXPECT_EQ(ToastText(toast, NotificationType::Simple), "Info.NoInternetConnection");
  // The key's 25 characters count as the text, so the time is 1.75 s.
  EXPECT_FLOAT_EQ(toast->DisplayTime(), 1.5f + 0.01f * 25);
}

TEST_F(SmallDialogs, TheLockScreenOpensAndClosesWithinTheCallAndSwallowsTheBackKey) {
  auto* lock = manager->ShowLockScreenDialog();
  ASSERT_NE(lock, nullptr);
  // Both events are recorded before a single frame has run, so opening waits for no animation.
  EXPECT_EQ(calls.calls, (std::vector<std::string>{"OnDialogOpenStart:LockScreen", "OnDialogOpen:LockScreen"}));
  EXPECT_TRUE(manager->HasActiveDialog());
  // True means the back key was dealt with, not that something closed: the lock screen stays open
  // until its own CloseDialog is called.
  EXPECT_TRUE(manager->CloseLastActiveDialog());
  EXPECT_TRUE(lock->IsDialogOpen());

  lock->CloseDialog();
  EXPECT_EQ(calls.calls.back(), "OnDialogClose:LockScreen");
  EXPECT_FALSE(manager->HasActiveDialog());
}

TEST_F(SmallDialogs, TheCurtainOpensWhenShowEndsAndClosesWhenHideEnds) {
  auto* curtain = manager->ShowLoadingDialog();
  ASSERT_NE(curtain, nullptr);
  // Show and hide each last longer than 0.4 s and at most 0.55 s, so this sample falls between the
  // start event and the end event.
  RunFor(0.4f);
  EXPECT_EQ(calls.calls, (std::vector<std::string>{"OnDialogOpenStart:Loading"}));
  RunFor(0.15f);
  EXPECT_EQ(calls.calls.back(), "OnDialogOpen:Loading");

  curtain->CloseDialog();
  RunFor(0.4f);
  EXPECT_EQ(calls.calls.back(), "OnDialogCloseStart:Loading");
  RunFor(0.15f);
  EXPECT_EQ(calls.calls.back(), "OnDialogClose:Loading");

  // Handed out again, it starts afresh and completes the same way.
  calls.Clear();
  manager->ShowLoadingDialog();
  RunFor(0.55f);
  EXPECT_EQ(calls.calls, (std::vector<std::string>{"OnDialogOpenStart:Loading", "OnDialogOpen:Loading"}));
}

TEST_F(SmallDialogs, OneSpinnerIsHeldAndOnlyItsOwnIdHidesIt) {
  manager->ShowWaitingDialog("coins_100", false, false, false);
  // The held spinner keeps its first id: this show neither opens another one nor takes over with
  // coins_200, so hiding that id later does nothing.
  manager->ShowWaitingDialog("coins_200", true, true, true);
  EXPECT_EQ(std::count(calls.calls.begin(), calls.calls.end(), "OnDialogOpenStart:Waiting"), 1);
  manager->HideWaitingDialog("coins_200");
  EXPECT_EQ(std::count(calls.calls.begin(), calls.calls.end(), "OnDialogCloseStart:Waiting"), 0);
  manager->HideWaitingDialog("coins_100");
  EXPECT_EQ(std::count(calls.calls.begin(), calls.calls.end(), "OnDialogCloseStart:Waiting"), 1);
}

TEST_F(SmallDialogs, ASpinnerShownWithAnEmptyIdWaitsForTheEmptyIdOnly) {
  manager->ShowWaitingDialog("", true, false, true);
  std::vector<WaitingDialogController*> shown =
      manager->GetGameObject().GetComponentsInChildren<WaitingDialogController>(false);
  ASSERT_EQ(shown.size(), 1u);
  // The empty string is matched as an id like any other and is not a wildcard that would fit
  // coins_100.
  EXPECT_TRUE(shown[0]->IsWaitIap(""));
  EXPECT_FALSE(shown[0]->IsWaitIap("coins_100"));
  EXPECT_TRUE(shown[0]->backgroundImage->GetGameObject().ActiveSelf());
  EXPECT_FALSE(shown[0]->icon->ActiveSelf());
  EXPECT_TRUE(shown[0]->loadingText->GetGameObject().ActiveSelf());
}

}  // namespace
