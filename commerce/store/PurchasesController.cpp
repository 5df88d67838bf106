/*
 * Gates the restore request on a connection: offline, the player gets a notification and the
 * method returns early; online, the request is logged.
 */
#include "commerce/store/PurchasesController.h"

#include "engine/Log.h"
#include "foundation/PlatformUtils.h"
#include "shell/dialogs/DialogsHelper.h"

namespace Corvane::Modules::Purchases {

void PurchasesController::RestorePurchases() {
  if (!Corvane::Utils::PlatformUtils::IsInternetAvailable()) {
    Corvane::Dialogs::DialogsHelper::Notification::NoInternetConnection();
    return;
  }
  kiln::Log::Info("[PurchasesController] RestorePurchases");
}

}  // namespace Corvane::Modules::Purchases
