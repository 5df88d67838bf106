/*
 * Records and reports the acceptance when the dialog closes, and reports link clicks through one
 * tracking call that tells them apart by its string.
 */
#include "shell/dialogs/TermsOfUseDialogController.h"

#include "analytics/AnalyticsController.h"
#include "shell/dialogs/DialogsHelper.h"

namespace Corvane::Dialogs {

namespace {
// Fetched at each use, not kept; the instance must exist whenever a handler runs.
Corvane::Modules::Analytics::AnalyticsController& Analytics() {
  return *Corvane::Modules::Analytics::AnalyticsController::Instance();
}
}  // namespace

void TermsOfUseDialogController::OnCloseDialog() {
  DialogsHelper::SetDialogShown(DialogType::TermsOfUse, true);
  Analytics().TrackTermsOfUseAcceptAction();
}

void TermsOfUseDialogController::OnTermsOfUseClick() { Analytics().TrackTermsOfUseUrlClickAction("TermsOfUse"); }

void TermsOfUseDialogController::OnPrivacyPolicyClick() { Analytics().TrackTermsOfUseUrlClickAction("PrivacyPolicy"); }

}  // namespace Corvane::Dialogs
