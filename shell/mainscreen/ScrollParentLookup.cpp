/*
 * Finds an enclosing scroll view by climbing the parent chain one object at a time; callers must
 * handle null, returned off the main screen or past the root.
 */
#include "shell/mainscreen/ScrollParentLookup.h"

#include "shell/screens/ScreensRouter.h"

namespace Corvane::Views::MainScreen {

kiln::ScrollRect* FindParentScrollOnMainScreen(const kiln::GameObject& element) {
  using Corvane::Screens::Screen;
  using Corvane::Screens::ScreensRouter;
  if (ScreensRouter::Instance()->CurrentScreen().Value() != Screen::Main) return nullptr;
  for (kiln::GameObject* o = element.Parent(); o; o = o->Parent())
    if (auto* scroll = o->GetComponent<kiln::ScrollRect>()) return scroll;
  return nullptr;
}

}  // namespace Corvane::Views::MainScreen
