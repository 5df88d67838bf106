#include "shell/dialogs/ExitDialogController.h"

#include "analytics/AnalyticsController.h"
#include "foundation/ApplicationHelper.h"

namespace Corvane::Dialogs {

namespace {
using Action = Corvane::Modules::Analytics::AnalyticsController::ExitDialogAction;
void Report(Action action) { Corvane::Modules::Analytics::AnalyticsController::Instance()->TrackExitDialogAction(action); }
}  // namespace

void ExitDialogController::ShowDialog(DialogCallback onShowComplete) {
  BaseDialogController::ShowDialog(std::move(onShowComplete));
  Report(Action::Show);
}

void ExitDialogController::CloseDialog(bool withAnimation) {
  const bool open = IsDialogOpen();
  BaseDialogController::CloseDialog(withAnimation);
  if (open) Report(Action::Cancel);
}

void ExitDialogController::OnExitClick() {
  Report(Action::Quit);
  Corvane::Utils::ApplicationHelper::Quit();
}

}  // namespace Corvane::Dialogs
