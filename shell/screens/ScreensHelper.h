#pragma once
// Reaches a screen controller while the game screen is current.
#include "shell/screens/ScreensRouter.h"

namespace Corvane::Screens {

class ScreensHelper {
 public:
  // The controller registered for screenType as a T; null when no router exists yet
  // (none is made), while any screen other than Game is current, or when the
  // controller is not a T.
  template <class T>
  static T* GetScreen(Corvane::Screens::Screen screenType) {
    if (ScreensRouter::IsNull()) return nullptr;
    auto* router = ScreensRouter::Instance();
    if (router->CurrentScreen().Value() != Screen::Game) return nullptr;
    auto it = router->Screens.find(screenType);
    return it == router->Screens.end() ? nullptr : dynamic_cast<T*>(it->second.Get());
  }
};

}  // namespace Corvane::Screens
