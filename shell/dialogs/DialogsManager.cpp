#include "shell/dialogs/DialogsManager.h"

#include <algorithm>

#include "analytics/AnalyticsController.h"
#include "engine/GameObject.h"
#include "shell/dialogs/BannerSwitchDialogComponent.h"
#include "shell/dialogs/LoadingDialogController.h"
#include "shell/dialogs/LockScreenDialogController.h"
#include "shell/dialogs/NotificationDialogController.h"
#include "shell/dialogs/WaitingDialogController.h"

namespace Corvane::Dialogs {

namespace {
BannerSwitchDialogComponent* BannerSwitch(BaseDialogController* dialog) {
  return dialog ? dialog->GetGameObject().GetComponent<BannerSwitchDialogComponent>() : nullptr;
}
}  // namespace

BaseDialogController* DialogsManager::ShowDialog(DialogType dialogType, DialogCallback onInitialize,
                                                 DialogCallback onShowComplete) {
  for (const auto& active : _activeDialogs) {
    BaseDialogController* d = active.Get();
    if (d && d->GetDialogType() == dialogType && !d->CanBeShowedMultipleTimes()) return nullptr;
  }
  BaseDialogController* dialog = GetPoolItem(dialogType);
  if (!dialog) {
    kiln::Log::Error("[DialogsManager] no dialog template for " + kiln::EnumName(dialogType));
    return nullptr;
  }
  kiln::GameObject& object = dialog->GetGameObject();
  object.SetActive(false);
  object.GetTransform().SetAsLastSibling();
  if (onInitialize) onInitialize(dialog);
  OnDialogOpenStart.Raise(dialog);
  object.SetActive(true);

  kiln::Ref<DialogsManager> self = this;
  dialog->ShowDialog([self, onShowComplete = std::move(onShowComplete)](BaseDialogController* shown) {
    // A dialog whose close began before its show time ran out does not tell the
    // screens to take input again; its close will.
    if (DialogsManager* manager = self.Get())
      if (shown->IsDialogOpen()) manager->OnDialogOpen.Raise(shown);
    if (onShowComplete) onShowComplete(shown);
  });

  if (BannerSwitchDialogComponent* banner = BannerSwitch(dialog)) banner->TryHideBanner();
  if (BaseDialogController* top = Top()) top->SetInteractable(!dialog->IsNeedLock());
  if (!dialog->IsSilent()) _activeDialogs.emplace_back(dialog);
  Corvane::Modules::Analytics::AnalyticsController::Instance()->TrackShowDialog(dialogType);
  return dialog;
}

void DialogsManager::CloseDialog(BaseDialogController* dialogController, bool withAnimation) {
  if (!dialogController) return;
  OnDialogCloseStart.Raise(dialogController);
  kiln::Ref<DialogsManager> self = this;
  dialogController->CloseDialog(
      [self](BaseDialogController* closed) {
        if (DialogsManager* manager = self.Get()) manager->OnDialogCloseComplete(closed);
      },
      withAnimation);
}

void DialogsManager::OnDialogCloseComplete(BaseDialogController* dialog) {
  bool silent = dialog->IsSilent();
  ReleasePoolItem(dialog);
  if (silent) return;
  auto it = std::find_if(_activeDialogs.rbegin(), _activeDialogs.rend(),
                         [dialog](const kiln::Ref<BaseDialogController>& d) { return d.Get() == dialog; });
  if (it != _activeDialogs.rend()) _activeDialogs.erase(std::next(it).base());
  if (BannerSwitchDialogComponent* banner = BannerSwitch(dialog)) banner->TryShowBanner();
  if (BaseDialogController* top = Top()) {
    top->SetInteractable(true);
    if (BannerSwitchDialogComponent* banner = BannerSwitch(top)) banner->TryHideBanner();
  }
  OnDialogClose.Raise(dialog);
}

BaseDialogController* DialogsManager::Top() const {
  for (auto it = _activeDialogs.rbegin(); it != _activeDialogs.rend(); ++it)
    if (BaseDialogController* d = it->Get()) return d;
  return nullptr;
}

bool DialogsManager::CloseLastActiveDialog() {
  BaseDialogController* top = Top();
  if (!top) return false;
  if (top->IsCancelable()) top->CloseDialog(true);
  return true;
}

void DialogsManager::CloseAllActiveDialogs() {
  std::vector<kiln::Ref<BaseDialogController>> snapshot = _activeDialogs;
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
    if (BaseDialogController* d = it->Get())
      if (d->IsCancelable()) d->CloseDialog(true);
}

bool DialogsManager::HasActiveDialog() const { return Top() != nullptr; }

std::vector<BaseDialogController*> DialogsManager::ActiveDialogs() const {
  std::vector<BaseDialogController*> out;
  for (const auto& d : _activeDialogs)
    if (d) out.push_back(d.Get());
  return out;
}

NotificationDialogController* DialogsManager::ShowNotification(const std::string& notificationMessage,
                                                                float hideDelay) {
  auto* toast = static_cast<NotificationDialogController*>(
      ShowDialog(DialogType::Notification, [notificationMessage, hideDelay](BaseDialogController* d) {
        static_cast<NotificationDialogController*>(d)->Initialize(notificationMessage, hideDelay);
      }));
  _notification = toast;
  return toast;
}

NotificationDialogController* DialogsManager::ShowNotification(const std::string& notificationMessage,
                                                                NotificationIconType iconType, float hideDelay) {
  auto* toast = static_cast<NotificationDialogController*>(
      ShowDialog(DialogType::Notification, [notificationMessage, iconType, hideDelay](BaseDialogController* d) {
        static_cast<NotificationDialogController*>(d)->Initialize(notificationMessage, iconType, hideDelay);
      }));
  _notification = toast;
  return toast;
}

void DialogsManager::TryCloseNotification() {
  if (NotificationDialogController* toast = _notification.Get()) toast->CloseDialog(true);
}

void DialogsManager::ShowWaitingDialog(const std::string& id, bool showBackground, bool showIcon,
                                       bool showLoadingText) {
  if (_waitingDialog) return;
  auto* waiting = static_cast<WaitingDialogController*>(ShowDialog(DialogType::Waiting));
  _waitingDialog = waiting;
  if (waiting) waiting->InitializeDialog(id, showBackground, showIcon, showLoadingText);
}

void DialogsManager::HideWaitingDialog(const std::string& id) {
  WaitingDialogController* waiting = _waitingDialog.Get();
  if (!waiting || !waiting->IsWaitIap(id)) return;
  waiting->CloseDialog(true);
  _waitingDialog.Reset();
}

LoadingDialogController* DialogsManager::ShowLoadingDialog() {
  return static_cast<LoadingDialogController*>(ShowDialog(DialogType::Loading));
}

LockScreenDialogController* DialogsManager::ShowLockScreenDialog() {
  return static_cast<LockScreenDialogController*>(ShowDialog(DialogType::LockScreen));
}

}  // namespace Corvane::Dialogs
