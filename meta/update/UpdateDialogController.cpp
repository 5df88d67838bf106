/*
 * Reports the player's answer to the update prompt to analytics and sends an accepting player to
 * the store.
 */
#include "meta/update/UpdateDialogController.h"

#include "analytics/AnalyticsController.h"
#include "data/settings/GameSettings.h"
#include "foundation/UriHelper.h"

namespace Corvane::Dialogs {

void UpdateDialogController::OnCloseDialog() {
  Corvane::Modules::Analytics::AnalyticsController::Instance()->UpdateDialogCloseAction();
}

void UpdateDialogController::OnUpdateClick() {
  // Reported before the link opens, since opening it may take the player out of the app.
  Corvane::Modules::Analytics::AnalyticsController::Instance()->UpdateDialogAcceptAction();
  Corvane::Utils::UriHelper::OpenStoreOrWebLink(
      Corvane::Models::Data::Settings::GameSettings::Instance().UpdateSettings.StoreLink(), "UpdateDialogController");
}

}  // namespace Corvane::Dialogs
