/*
 * Drives the splash and progress bar while the game scene loads additively. Start launches the
 * loading routine and the splash fade side by side. Once a frame the routine copies the load's
 * progress to the bar and polls two static flags set elsewhere, until the load is done.
 */
#include "shell/scenes/IntroSceneController.h"

#include <algorithm>
#include <cmath>

#include "data/FirebaseManager.h"
#include "engine/Engine.h"
#include "engine/tween/UiShortcuts.h"
#include "online/CloudSaveManager.h"
#include "shell/GameApplication.h"
#include "shell/scenes/KilnServicesInitializer.h"

namespace Corvane::Scenes {

void IntroSceneController::Awake() {
  if (auto* splash = splashScreen.Get()) splash->alpha = 1;
}

void IntroSceneController::Start() {
  StartRoutine(LoadGameSceneAsync());
  if (auto* splash = splashScreen.Get())
    kiln::DoFade(*splash, 0, 1).OnComplete([] { Corvane::Modules::CloudSave::CloudSaveManager::Instance().Initialize(); });
}

void IntroSceneController::UpdateProgress(float progress) {
  // The sum is capped at 1: progress 0.5 shows 65%, and from 0.85 up the label reads 100% even
  // while activation is still held.
  float shown = std::min(1.0f, progress + 0.15f);
  if (auto* bar = progressbar.Get()) bar->SetValue(shown);
  if (auto* label = progressValueText.Get())
    label->SetText(std::to_string(static_cast<int>(std::nearbyint(shown * 100))) + "%");
}

kiln::Routine IntroSceneController::LoadGameSceneAsync() {
  UpdateProgress(0);
  co_await kiln::WaitSeconds(1);
  auto operation = kiln::Engine::Current().Scenes().LoadSceneAsync(Corvane::GameApplication::kGameSceneName,
                                                                    kiln::LoadSceneMode::Additive);
  if (!operation) co_return;
  // Set before the first poll, or the game scene could activate before the conditions below hold.
  operation->SetAllowSceneActivation(false);
  while (!operation->IsDone()) {
    UpdateProgress(operation->Progress());
    if (!operation->AllowSceneActivation() &&
        Corvane::Modules::FirebaseServices::FirebaseManager::DependenciesCheckFinished &&
        KilnServicesInitializer::InitializationCompleted &&
        operation->Progress() >= kProgressValueToAllowSceneActivation)
      operation->SetAllowSceneActivation(true);
    co_await kiln::NextFrame{};
  }
}

}  // namespace Corvane::Scenes
