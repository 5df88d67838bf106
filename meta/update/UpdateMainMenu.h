#pragma once
// The update sticker of the main menu: its view shows exactly while the running build
// is older than the configured one, also when a configuration update during the run
// makes it so. A tap opens the update prompt.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"

namespace Corvane::Views::MainScreen::MainMenu {

class UpdateMainMenu : public kiln::Component {
 public:
  // Scene fields: the sticker's view (shown or hidden) and its button.
  kiln::Ref<kiln::GameObject> stickerView;
  kiln::Ref<kiln::Button> button;

  void Refresh();
  // Bound to the button.
  void OnClick();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  kiln::Subscription configChange_;
  kiln::Subscription click_;
};

}  // namespace Corvane::Views::MainScreen::MainMenu
