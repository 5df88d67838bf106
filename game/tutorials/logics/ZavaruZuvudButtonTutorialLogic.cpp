/*
 * Lets the tutorial ask for itself only while the game screen's board is in its Start state, and
 * opens the roulette dialog once the overlay has gone. The second step is reached from
 * TutorialView::HideCallback, after the fade-out.
 */
#include "game/tutorials/logics/ZavaruZuvudButtonTutorialLogic.h"

#include "game/GameScreenController.h"
#include "game/crossword/CrosswordController.h"
#include "meta/roulette/ZavaruZuvudDialogController.h"
#include "shell/dialogs/DialogsManager.h"
#include "shell/screens/ScreensRouter.h"

namespace Corvane::Tutorials {

void ZavaruZuvudButtonTutorialLogic::ActivateOnEnable() {
  if (Corvane::Screens::ScreensRouter::IsNull()) return;
  auto& screens = Corvane::Screens::ScreensRouter::Instance()->Screens;
  auto it = screens.find(Corvane::Screens::Screen::Game);
  // A missing screen, or one of another class, gives null here and ends in the same early return
  // as a missing board.
  auto* screen = it == screens.end() ? nullptr : dynamic_cast<Corvane::Screens::Game::GameScreenController*>(it->second.Get());
  auto* board = screen ? screen->crosswordController.Get() : nullptr;
  if (!board || board->GetLevelInfoState() != Corvane::Screens::Game::Crossword::CrosswordController::LevelInfoState::Start)
    return;
  TutorialSetting::ActivateOnEnable();
}

void ZavaruZuvudButtonTutorialLogic::HideCallback() {
  SetIsActivity(false);
  auto* dialogs = Corvane::Dialogs::DialogsManager::Instance();
  // The check keeps a second dialog from being opened over an active one.
  if (!dialogs->IsActiveDialog<Corvane::Dialogs::ZavaruZuvudDialogController>()) dialogs->ShowZavaruZuvudDialog();
}

}  // namespace Corvane::Tutorials
