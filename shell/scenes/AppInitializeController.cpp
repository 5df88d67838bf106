/*
 * Writes three engine-wide settings once at Start, from the scene fields and the fixed rate of 60
 * frames a second.
 */
#include "shell/scenes/AppInitializeController.h"

#include "engine/Application.h"
#include "engine/Screen.h"
#include "engine/input/Input.h"

namespace Corvane::Scenes {

void AppInitializeController::Start() {
  kiln::Screen::sleepTimeout = neverSleep ? kiln::SleepTimeout::kNeverSleep : kiln::SleepTimeout::kSystemSetting;
  kiln::Input::multiTouchEnabled = multiTouchEnabled;
  kiln::Application::targetFrameRate = kFpsCount;
}

}  // namespace Corvane::Scenes
