/*
 * Turns a released Escape key into a back step that ends at the first check to claim it.
 */
#include "shell/scenes/BaseSceneController.h"

#include "engine/input/Input.h"
#include "game/tutorials/TutorialsController.h"
#include "shell/dialogs/DialogsManager.h"
#include "shell/screens/ScreensRouter.h"

namespace Corvane::Scenes {

void BaseSceneController::Update() {
  if (kiln::Input::GetKeyUp(kiln::KeyCode::Escape)) OnBackPressed();
}

void BaseSceneController::OnBackPressed() {
  // Closing a dialog uses up the press, so the scene's close step does not run as well.
  if (Corvane::Dialogs::DialogsManager::Instance()->CloseLastActiveDialog()) return;
  if (Corvane::Tutorials::TutorialsController::HasActiveFullScreenTutorial()) return;
  if (!Corvane::Screens::ScreensRouter::IsScreenReady) return;
  OnCloseScene();
}

}  // namespace Corvane::Scenes
