/*
 * Checks actions queued to run when a dialog closes, and the saved records of which dialogs were
 * already shown. The queue tests schedule actions on an open dialog, clear the recorder, close the
 * dialog without animation and read the order of runs and manager events from the shared call log.
 * An action that opens a dialog holds back the rest of the queue until that dialog closes, while
 * one that opens nothing lets the next run at once. The record tests read the stored preferences
 * directly as well as through the helper.
 */
#include <gtest/gtest.h>

#include "data/settings/GameSettings.h"
#include "engine/PlayerPrefs.h"
#include "shell/dialogs/NotificationDialogController.h"
#include "shell/dialogs/DialogOrganizer.h"
#include "shell/dialogs/DialogOrganizerExtensions.h"
#include "shell/dialogs/DialogsHelper.h"
#include "shell/dialogs/ExitDialogController.h"
#include "DialogsFixture.h"

namespace {

using namespace dialogs_testing;
using Corvane::Dialogs::DialogOrganizer;
using Corvane::Dialogs::DialogOrganizerExtensions;
using Corvane::Dialogs::DialogsHelper;
using Priority = DialogOrganizer::PriorityType;

class DialogOrganizing : public DialogsTest {
 protected:
  // An action that notes its name and opens an exit prompt (or nothing).
  DialogOrganizer::DialogOpenAction Opens(const std::string& name, bool opens = true) {
    // The name and flag are captured by value because the action runs long after this call has
    // returned. A null result tells the organizer that nothing was opened.
    return [this, name, opens]() -> BaseDialogController* {
      calls("run:" + name);
      return opens ? manager->ShowDialog(DialogType::Update) : nullptr;
    };
  }
  void CloseTop() {
    // Closes the newest dialog without animation, so the next queued action runs inside this call.
    // The stack must not be empty, since back() needs an element.
    manager->ActiveDialogs().back()->CloseDialog(false);
  }
};

TEST_F(DialogOrganizing, QueuedActionsRunByPriorityThenInOrderEachAfterThePreviousDialogCloses) {
  BaseDialogController* reward = manager->ShowExitDialog();
  // Scheduled first but expected last: the overload without a priority ranks below both named
  // priorities used here.
  DialogOrganizerExtensions::ScheduleDialogOpenOnClose(reward, Opens("standard"));
  DialogOrganizerExtensions::ScheduleDialogOpenOnClose(reward, Priority::RejectionConfirmationDialog, Opens("rejection"));
  DialogOrganizerExtensions::ScheduleDialogOpenOnClose(reward, Priority::PlacementDialog, Opens("placement 1"));
  DialogOrganizerExtensions::ScheduleDialogOpenOnClose(reward, Priority::PlacementDialog, Opens("placement 2"));
  calls.Clear();

  reward->CloseDialog(false);
  auto runs = [this] {
    std::vector<std::string> out;
    // Keeps only entries that begin with "run:", as a match at position 0 means a prefix. The open
    // and close events between them are left out.
    for (auto& c : calls.calls)
      if (c.rfind("run:", 0) == 0) out.push_back(c);
    return out;
  };
  EXPECT_EQ(runs(), (std::vector<std::string>{"run:rejection"}));
  // The actions open Update dialogs although they were queued on an Exit dialog, so the remaining
  // queue has to follow the dialog that was just opened.
  CloseTop();
  EXPECT_EQ(runs(), (std::vector<std::string>{"run:rejection", "run:placement 1"}));
  // This close runs "placement 2", the next one runs "standard", and the last closes the dialog
  // "standard" opened. With the queue empty, no dialog is left.
  CloseTop();
  CloseTop();
  CloseTop();
  EXPECT_EQ(runs(), (std::vector<std::string>{"run:rejection", "run:placement 1", "run:placement 2", "run:standard"}));
  EXPECT_FALSE(manager->HasActiveDialog());
}

TEST_F(DialogOrganizing, AnActionThatOpensNothingIsSkippedInTheSameClose) {
  BaseDialogController* first = manager->ShowExitDialog();
  DialogOrganizerExtensions::ScheduleDialogOpenOnClose(first, Priority::PlacementDialog, Opens("nothing", false));
  DialogOrganizerExtensions::ScheduleDialogOpenOnClose(first, Opens("next"));
  calls.Clear();
  first->CloseDialog(false);
  // No frame passes between the close and this check, so the skipped action and the one after it
  // both ran within the same CloseDialog call.
  EXPECT_EQ(calls.calls, (std::vector<std::string>{"OnDialogCloseStart:Exit", "OnDialogClose:Exit", "run:nothing",
                                                   "run:next", "OnDialogOpenStart:Update"}));
}

TEST_F(DialogOrganizing, AnyDialogOfTheTypeReleasesTheQueue) {
  BaseDialogController* queuedOn = manager->ShowExitDialog();
  BaseDialogController* other = manager->ShowExitDialog();
  DialogOrganizerExtensions::ScheduleDialogOpenOnClose(queuedOn, Opens("offer"));
  calls.Clear();
  // The action was queued on the other instance, which is still open. The queue goes by dialog
  // type, so closing either Exit dialog releases it.
  other->CloseDialog(false);
  EXPECT_EQ(calls.calls.back(), "OnDialogOpenStart:Update");
}

TEST_F(DialogOrganizing, SilentDialogsReleaseNothing) {
  BaseDialogController* toast = manager->ShowNotification("hi", 0.1f);
  DialogOrganizerExtensions::ScheduleDialogOpenOnClose(toast, Opens("never"));
  // One second is enough for the 0.1 s notification to come and go, so the action has had its
  // chance to run.
  RunFor(1.0f);
  EXPECT_EQ(std::count(calls.calls.begin(), calls.calls.end(), "run:never"), 0);
}

using DialogRecords = DialogsTest;

TEST_F(DialogRecords, ShownOnceFlagsAreFalseUntilRecorded) {
  EXPECT_FALSE(DialogsHelper::IsDialogShown(DialogType::WelcomeGift));
  DialogsHelper::SetDialogShown(DialogType::WelcomeGift, true);
  EXPECT_TRUE(DialogsHelper::IsDialogShown(DialogType::WelcomeGift));
  // The key is built from the type's name. Renaming the enum value would lose the records already
  // stored on a device, and this literal catches that.
  EXPECT_EQ(kiln::PlayerPrefs::GetInt("_DialogAlreadyShown_WelcomeGift"), 1);
  DialogsHelper::SetDialogShown(DialogType::WelcomeGift, false);
  EXPECT_FALSE(DialogsHelper::IsDialogShown(DialogType::WelcomeGift));
}

TEST_F(DialogRecords, ShownAfterRestartIsFalseInTheFirstSessionAndTrueInLaterOnes) {
  auto& system = Corvane::Models::Data::Settings::GameSettings::Instance().PlayerSystemSettings;
  system.SessionNumber(3);
  EXPECT_FALSE(DialogsHelper::IsDialogShownAfterRestart(DialogType::WelcomeGift));
  // The first query stores the current session number, 3. Asking again in the same session still
  // gives false, because 3 is not later than the stored 3.
  EXPECT_FALSE(DialogsHelper::IsDialogShownAfterRestart(DialogType::WelcomeGift));
  EXPECT_EQ(kiln::PlayerPrefs::GetInt("_LastSessionNumberTryToOpenDialog_WelcomeGift"), 3);
  system.SessionNumber(4);
  EXPECT_TRUE(DialogsHelper::IsDialogShownAfterRestart(DialogType::WelcomeGift));
  system.SessionNumber(9);
  EXPECT_TRUE(DialogsHelper::IsDialogShownAfterRestart(DialogType::WelcomeGift));
  // Later queries do not overwrite the stored number. If session 4 had replaced it, a second query
  // in session 4 would give false again.
  EXPECT_EQ(kiln::PlayerPrefs::GetInt("_LastSessionNumberTryToOpenDialog_WelcomeGift"), 3);
}

}  // namespace
