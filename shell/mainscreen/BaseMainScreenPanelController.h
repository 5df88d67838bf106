#pragma once
// Base of the five pages of the main screen's pager. Between Open and Close a panel
// follows the dialog manager's four events and switches its own pointer input: off
// while a dialog that locks input animates in or out, back on once a dialog has
// opened (it covers the panel itself) or once the last dialog has closed. A
// non-locking dialog leaves the panel's input on.
//
// The panel's canvas group and raycaster sit on the panel's object and are looked up
// on first use; the subscription tokens are members, so a destroyed panel is
// disconnected as well.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "shell/MainScreenPanel.h"
#include "shell/screens/IScreenPanel.h"

namespace kiln {
class CanvasGroup;
class GraphicRaycaster;
}  // namespace kiln

namespace Corvane::Dialogs {
class BaseDialogController;
}

namespace Corvane::Views::MainScreen {

using Corvane::Screens::MainScreenPanel;

class BaseMainScreenPanelController : public kiln::Component, public Corvane::Screens::IScreenPanel {
 public:
  // Which page this is.
  virtual MainScreenPanel ScreenPanel() const = 0;

  // A page change starts while this panel is the current page.
  virtual void OnScreenPanelChangeStart() = 0;
  // The pager shows (alpha 1) or hides (alpha 0) this page.
  virtual void OnScreenPanelChangeVisibility(bool /*visible*/) {}
  // This panel became the selected page.
  virtual void OnScreenPanelSelect() {}
  virtual void OnDialogOpen(Corvane::Dialogs::BaseDialogController* dialog);
  virtual void OnDialogClose(Corvane::Dialogs::BaseDialogController* dialog);

  void OnDialogOpenStart(Corvane::Dialogs::BaseDialogController* dialog);
  void OnDialogCloseStart(Corvane::Dialogs::BaseDialogController* dialog);

  // Null when the panel's object has none.
  kiln::CanvasGroup* CanvasGroup();
  kiln::GraphicRaycaster* Raycaster();

 protected:
  void SetRaycasterEnabled(bool enabled);

 private:
  // Open follows the dialog manager's four events; Close stops following them.
  void BaseOpen() final;
  void BaseClose() final;

  kiln::Ref<kiln::CanvasGroup> canvasGroup_;
  kiln::Ref<kiln::GraphicRaycaster> raycaster_;
  bool canvasGroupLooked_ = false;
  bool raycasterLooked_ = false;
  kiln::Subscription dialogOpenStart_;
  kiln::Subscription dialogOpen_;
  kiln::Subscription dialogCloseStart_;
  kiln::Subscription dialogClose_;
};

}  // namespace Corvane::Views::MainScreen
