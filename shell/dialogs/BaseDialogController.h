#pragma once
// Base of every dialog: a pooled scene object opened and closed only through
// DialogsManager. It owns the open/close lifecycle with its four events, plays the
// show animation assembled from the element animations on its children forwards on
// open and backwards on close, and says whether it blocks touches to the dialog
// below it and whether the back key may cancel it.
//
// Showing and closing are template methods: a dialog overrides the protected
// OnShowDialog / OnCloseDialog hooks and the pool's OnInitializePoolItem /
// OnReleasePoolItem, whose defaults do nothing, and never has to call up.
//
// The four events receive the dialog. Their subscribers are dropped when the dialog
// goes back to its pool, so a subscription lasts one showing; a reused instance
// starts with none.
#include <functional>
#include <vector>

#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/tween/Sequence.h"
#include "foundation/BasePoolItem.h"
#include "shell/audio/AudioActionType.h"
#include "shell/dialogs/DialogType.h"

namespace kiln {
class BaseRaycaster;
}

namespace Corvane::Dialogs {

class BaseDialogElementAnimation;
class LowPassComponent;

class BaseDialogController : public Corvane::Models::Pool::BasePoolItem {
 public:
  using DialogCallback = std::function<void(BaseDialogController*)>;

  // Template data: when true, closing plays no close sound.
  bool isAutoClose = false;

  kiln::Event<BaseDialogController*> OnOpenStart;
  kiln::Event<BaseDialogController*> OnOpen;
  kiln::Event<BaseDialogController*> OnCloseStart;
  kiln::Event<BaseDialogController*> OnClose;

  // Keeps `subscription` until this dialog goes back to its pool, for subscribers
  // that follow one showing and have nowhere better to keep the token.
  void KeepUntilReleased(kiln::Subscription subscription) { showingSubscriptions_.Add(std::move(subscription)); }

  // True from the start of showing until the start of closing.
  bool IsDialogOpen() const { return isDialogOpen_; }
  // The show sequence; played backwards on close. Inactive when there is none.
  kiln::Sequence CurrentAnimation() const { return currentAnimation_; }
  LowPassComponent* GetLowPassComponent() const { return lowPass_.Get(); }
  kiln::BaseRaycaster* Raycaster() const { return raycaster_.Get(); }

  // Pool hooks.
  bool NeedActivateOnInit() const override { return true; }
  Corvane::Models::Pool::PoolKey GetKey() const final { return GetDialogType(); }
  int GetInitPoolSize() const override { return 1; }

  // The dialog kind this class answers.
  virtual DialogType GetDialogType() const = 0;

  virtual bool CanBeShowedMultipleTimes() const { return true; }
  // A silent dialog never stands on the active stack: it never counts as open, the
  // back key never reaches it and its close raises no OnDialogClose.
  virtual bool IsSilent() const { return false; }
  // While a locking dialog is up, the dialog below it is untouchable, and its own
  // raycaster is off while it animates in and out. A non-locking one keeps its
  // raycaster on at all times.
  virtual bool IsNeedLock() const { return true; }
  // Whether the back key closes the dialog when it is on top of the stack.
  virtual bool IsCancelable() const { return true; }

  // Called by the manager once the dialog is active.
  void ShowDialog(DialogCallback onShowComplete);
  // Called by the manager's close.
  void CloseDialog(DialogCallback onCloseComplete, bool withAnimation);
  // The public close: nothing happens unless the dialog is open.
  void CloseDialog(bool withAnimation);
  // The animated close.
  void CloseDialog() { CloseDialog(true); }

  virtual kiln::Sequence PlayShowDialogAnimation(DialogCallback onShowComplete);
  virtual kiln::Sequence PlayCloseDialogAnimation(std::function<void()> onCloseComplete);

  // Raycaster on when the dialog does not lock or `interactable`; off otherwise.
  void SetInteractable(bool interactable);

  // Waits `time` seconds of scaled game time on `host`, then calls `callback`.
  static kiln::Routine CallbackTimer(float time, std::function<void()> callback);

 protected:
  // The dialog starts showing: it counts as open and is not yet touchable; runs
  // before OnOpenStart is raised.
  virtual void OnShowDialog() {}
  // The show animation ended: the dialog counts as open and is touchable; runs before
  // OnOpen's caller-side completion.
  virtual void OnDialogShown() {}
  // Whether the public close may close the dialog now (a dialog busy paying out
  // refuses).
  virtual bool CanCloseDialog() const { return true; }
  // The public close of an open dialog, before its close sound and the manager's
  // close.
  virtual void OnCloseDialog() {}
  // Every close as it starts, the dialog's own or the manager's (closing all).
  virtual void OnDialogCloseStart() {}

  // Raises OnClose, turns the raycaster back on and hands the dialog on.
  void OnDialogClosed(const DialogCallback& onCloseComplete);
  // The element animations on this object and its active descendants, in tree order.
  std::vector<BaseDialogElementAnimation*> GetAnimationsInChild() const;
  // Stops the pending show and close completions.
  void StopPendingCompletions();
  // A sound of the dialog framework (closing, toasts).
  static void PlaySound(Corvane::Audio::AudioActionType sound);

  kiln::RoutineHandle pendingShowCompletion_;
  kiln::RoutineHandle pendingCloseCompletion_;
  kiln::Sequence currentAnimation_;

 private:
  // Hand-out looks up the raycaster and the low-pass filter; return drops the
  // subscribers of the four events and of this showing.
  void BaseInitializePoolItem() final;
  void BaseReleasePoolItem() final;

  bool isDialogOpen_ = false;
  kiln::Ref<LowPassComponent> lowPass_;  // on this object; looked up at each hand-out
  kiln::Ref<kiln::BaseRaycaster> raycaster_;
  kiln::SubscriptionBag showingSubscriptions_;
};

}  // namespace Corvane::Dialogs
