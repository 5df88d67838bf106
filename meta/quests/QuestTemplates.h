#pragma once
// The quest dialog's template and the quest widget of the main menu.
namespace kiln {
class GameObject;
class Transform;
}  // namespace kiln

namespace Corvane::Views::MainScreen::MainMenu::GameEvents {
class QuestMainMenu;
}

namespace Corvane::Modules::Quests {

class QuestTemplates {
 public:
  static void BuildDialog(kiln::GameObject& root);
  // The widget in the main-menu page, above the Play button.
  static Corvane::Views::MainScreen::MainMenu::GameEvents::QuestMainMenu* BuildMainMenuWidget(kiln::Transform& page);
};

}  // namespace Corvane::Modules::Quests
