/*
 * Turns each step of the quit prompt into an analytics action; the quit button also ends the
 * application.
 */
#include "shell/dialogs/ExitDialogController.h"

#include "analytics/AnalyticsController.h"
#include "foundation/ApplicationHelper.h"

namespace Corvane::Dialogs {

namespace {
using Action = Corvane::Modules::Analytics::AnalyticsController::ExitDialogAction;
void Report(Action action) { Corvane::Modules::Analytics::AnalyticsController::Instance()->TrackExitDialogAction(action); }
}  // namespace

void ExitDialogController::OnShowDialog() {
  Report(Action::Show);
}

void ExitDialogController::OnCloseDialog() { Report(Action::Cancel); }

void ExitDialogController::OnExitClick() {
  // Reported before Quit, so the action has reached the analytics controller by the time shutdown
  // begins.
  Report(Action::Quit);
  Corvane::Utils::ApplicationHelper::Quit();
}

}  // namespace Corvane::Dialogs
