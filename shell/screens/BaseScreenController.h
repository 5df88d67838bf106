#pragma once
// Base of the two full-screen views. Gives each the lifecycle the screen router
// drives (see ScreensRouter for the order) and keeps the screen's pointer input off
// while a dialog that locks input opens or closes over it.
//
// Open subscribes to the dialog manager's four dialog events and Close drops them;
// the tokens are members, so a destroyed screen is disconnected as well.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "shell/screens/IScreenPanel.h"
#include "shell/screens/Screen.h"

namespace kiln {
class GraphicRaycaster;
}

namespace Corvane::Dialogs {
class BaseDialogController;
}

namespace Corvane::Screens {

class BaseScreenController : public kiln::Component, public IScreenPanel {
 public:
  // Which view this is.
  virtual Corvane::Screens::Screen Screen() const = 0;

  // A back key no dialog took, while this screen is current.
  virtual void OnBack() {}
  // A dialog has finished opening: the dialog itself now covers the screen.
  virtual void OnDialogOpen(Corvane::Dialogs::BaseDialogController* dialog);
  // A dialog has closed: input comes back once no dialog is up.
  virtual void OnDialogClose(Corvane::Dialogs::BaseDialogController* dialog);

  // A dialog starts opening or closing: input goes off when the dialog locks it.
  void OnDialogOpenStart(Corvane::Dialogs::BaseDialogController* dialog);
  void OnDialogCloseStart(Corvane::Dialogs::BaseDialogController* dialog);

  // The raycaster found on Open (null before, or when the screen has none).
  kiln::GraphicRaycaster* Raycaster() const { return graphicRaycaster_.Get(); }

 protected:
  void SetRaycasterEnabled(bool enabled);

 private:
  // Open looks up the screen's raycaster and follows the dialog events; Close stops
  // following them. BeforeShow activates the screen's object before the screen's
  // hook runs; BeforeHide deactivates it after.
  void BaseOpen() final;
  void BaseClose() final;
  void BaseBeforeShow() final;
  void BaseBeforeHide() final;

  kiln::Ref<kiln::GraphicRaycaster> graphicRaycaster_;
  kiln::Subscription dialogOpenStart_;
  kiln::Subscription dialogOpen_;
  kiln::Subscription dialogCloseStart_;
  kiln::Subscription dialogClose_;
};

}  // namespace Corvane::Screens
