/*
 * Answers a request for a rejection confirmation by clearing the caller's dialog pointer, logging
 * the dialog kind and bundle id, and returning false; neither callback is invoked, so the caller
 * must carry on itself.
 */
#include "commerce/ConfirmationDialogSettings.h"

#include "engine/Log.h"

namespace Corvane::Models::Data::Settings::ConfirmationDialog {

bool ConfirmationDialogSettings::TryShowRejectionConfirmationDialog(
    Corvane::Modules::Offers::RejectionDialogType type, const Corvane::Modules::Shop::StoreBundleItem& rejectionBundle,
    std::function<void(bool)>, std::function<void()>, Corvane::Dialogs::BaseDialogController*& dialog) const {
  dialog = nullptr;
  kiln::Log::Info("[ConfirmationDialogSettings] TryShowRejectionConfirmationDialog " + kiln::EnumName(type) + " " +
                  rejectionBundle.Id + ": not shown");
  return false;
}

}  // namespace Corvane::Models::Data::Settings::ConfirmationDialog
