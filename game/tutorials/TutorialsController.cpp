#include "game/tutorials/TutorialsController.h"

#include <string>

#include "engine/EnumNames.h"
#include "engine/Log.h"

namespace Corvane::Tutorials {

bool TutorialsController::HasActiveFullScreenTutorial() { return false; }

void TutorialsController::SetEvent(TutorialType tutorialType) {
  kiln::Log::Info("[TutorialsController] SetEvent " + kiln::EnumName(tutorialType));
  requests_.push_back(tutorialType);
}

void TutorialsController::Initialize() { SetEnabled(false); }

}  // namespace Corvane::Tutorials
