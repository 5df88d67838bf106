/*
 * Finds its rect transform and canvas group on first use, and clears the fade, scale and rotation
 * of an earlier flight when the pool initializes it.
 */
#include "meta/mainmenu/MainMenuGameEventIcon.h"

#include "engine/GameObject.h"

namespace Corvane::Views::MainScreen::MainMenu::GameEvents {

kiln::RectTransform* MainMenuGameEventIcon::RectTransform() {
  if (!looked_) {
    looked_ = true;
    rect_ = kiln::GetRectTransform(GetGameObject());
    group_ = GetComponent<kiln::CanvasGroup>();
  }
  return rect_.Get();
}

kiln::CanvasGroup* MainMenuGameEventIcon::CanvasGroup() {
  // Called for its side effect: the one lookup fills group_ too.
  RectTransform();
  return group_.Get();
}

void MainMenuGameEventIcon::OnInitializePoolItem() {
  if (kiln::CanvasGroup* group = CanvasGroup()) group->alpha = 1;
  GetTransform().SetLocalScale({1, 1, 1});
  GetTransform().SetLocalEulerAngles({0, 0, 0});
}

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents
