#pragma once
// The meta game's widgets on the main menu: the piggy bank, the star box and the
// chapter widget, each added to the menu's widgets.
#include "engine/Transform.h"

namespace Corvane::Views::MainScreen::MainMenu {
class MainMenuPanelController;
}

namespace Corvane::Meta {

class MainMenuWidgetTemplates {
 public:
  static void Build(Corvane::Views::MainScreen::MainMenu::MainMenuPanelController& menu, kiln::Transform& page);
};

}  // namespace Corvane::Meta
