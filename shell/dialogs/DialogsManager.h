#pragma once
// Opens, stacks and closes every dialog of the game. It is the pool of dialog
// objects (one kind per DialogType, templates registered as "Dialogs/..." prefabs),
// keeps the stack of the non-silent dialogs that are up (last = top), raises the four
// global dialog events on which screens and panels switch their own touch input,
// hides the game-screen banner under dialogs that cover it, and holds the current
// toast and waiting spinner.
//
// Features never make or activate a dialog themselves: they call a typed show
// operation, which returns the dialog (or null when nothing opened) so that the
// caller can follow its events for that one showing.
//
// Event order for one non-silent dialog:
//   open:  OnDialogOpenStart -> dialog OnOpenStart -> show time -> dialog OnOpen ->
//          OnDialogOpen -> the caller's onShowComplete
//   close: OnDialogCloseStart -> dialog OnCloseStart -> show time -> dialog OnClose ->
//          back to the pool -> off the stack -> OnDialogClose
// A silent dialog (toast, spinner) raises the same events except OnDialogClose.
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "foundation/BaseGameObjectPool.h"
#include "shell/dialogs/BaseDialogController.h"
#include "shell/dialogs/DialogType.h"
#include "shell/dialogs/NotificationIconType.h"

namespace Corvane::Dialogs {

class LoadingDialogController;
class LockScreenDialogController;
class NotificationDialogController;
class WaitingDialogController;

class DialogsManager
    : public Corvane::Models::Pool::BaseGameObjectPool<BaseDialogController, DialogsManager> {
 public:
  using DialogCallback = BaseDialogController::DialogCallback;

  // Scene data: the dialog templates, one per opened DialogType.
  std::vector<kiln::Prefab*> dialogsPoolItems;

  kiln::Event<BaseDialogController*> OnDialogOpenStart;
  kiln::Event<BaseDialogController*> OnDialogOpen;
  kiln::Event<BaseDialogController*> OnDialogCloseStart;
  kiln::Event<BaseDialogController*> OnDialogClose;

  // Opens a dialog of the type: the initialisation runs while it is still hidden,
  // before OnDialogOpenStart; onShowComplete after OnDialogOpen. Either may be null.
  // Null (and nothing raised) when a dialog of a type that may not be shown twice is
  // already up, or when the type has no template. The typed operations call this.
  BaseDialogController* ShowDialog(DialogType dialogType, DialogCallback onInitialize = nullptr,
                                   DialogCallback onShowComplete = nullptr);
  // Called only from a dialog's own close.
  void CloseDialog(BaseDialogController* dialogController, bool withAnimation);

  // The back key's first step: false with no dialog up; otherwise closes the top
  // dialog when it is cancelable, and answers true either way (a non-cancelable
  // dialog on top swallows the key).
  bool CloseLastActiveDialog();
  // Closes every cancelable dialog on the stack, top first.
  void CloseAllActiveDialogs();
  // Whether a non-silent dialog is up.
  bool HasActiveDialog() const;
  // Whether a dialog whose class is exactly T (not a subclass) is up.
  template <class T>
  bool IsActiveDialog() const {
    for (const auto& d : _activeDialogs)
      if (d && typeid(*d.Get()) == typeid(T)) return true;
    return false;
  }
  // The non-silent dialogs that are up, bottom first.
  std::vector<BaseDialogController*> ActiveDialogs() const;

  // Toasts: a plain message, or a message with an icon, that closes itself after
  // hideDelay plus a little time per character. A new toast replaces the one showing.
  NotificationDialogController* ShowNotification(const std::string& notificationMessage, float hideDelay);
  NotificationDialogController* ShowNotification(const std::string& notificationMessage,
                                                 NotificationIconType iconType, float hideDelay);
  // Closes the last toast with animation when it still exists.
  void TryCloseNotification();

  // The waiting spinner: at most one is held; a request while one is held is ignored,
  // and a hide closes it only for the same id.
  void ShowWaitingDialog(const std::string& id, bool showBackground, bool showIcon, bool showLoadingText);
  void HideWaitingDialog(const std::string& id);

  // The loading curtain of animated screen switches; closed with its CloseDialog.
  LoadingDialogController* ShowLoadingDialog();
  // An invisible, non-cancelable dialog that swallows every touch and the back key
  // while it is up; opens and closes within the call. Closed with its CloseDialog.
  LockScreenDialogController* ShowLockScreenDialog();

 protected:
  std::vector<kiln::Prefab*> poolItems() const override { return dialogsPoolItems; }
  int CreateCount() const override { return 1; }

 private:
  // The manager's close-complete step.
  void OnDialogCloseComplete(BaseDialogController* dialog);
  BaseDialogController* Top() const;

  std::vector<kiln::Ref<BaseDialogController>> _activeDialogs;
  kiln::Ref<NotificationDialogController> _notification;
  kiln::Ref<WaitingDialogController> _waitingDialog;
};

}  // namespace Corvane::Dialogs
