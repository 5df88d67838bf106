#pragma once
// The main screen's template: the screen controller over a full-screen pager of the
// five panels (in MainScreenPanel order, each page on its own canvas so that it has
// its own raycaster and canvas group) and the navigation bar along the bottom with one
// button per panel, the selection marker and the bar's collect-items anchor. The main
// menu page carries the chapter background and the Play button.
#include "engine/GameObject.h"

namespace Corvane::Views::MainScreen {

class MainScreenTemplate {
 public:
  static constexpr const char* Path = "Screens/MainScreen";
  // Height of the navigation bar, in canvas units.
  static constexpr float kNavigationHeight = 220;

  // Builds the main screen into a template's root.
  static void Build(kiln::GameObject& root);
};

}  // namespace Corvane::Views::MainScreen
