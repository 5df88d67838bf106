#include "shell/GameApplication.h"

#include "engine/Engine.h"
#include "engine/Scene.h"

namespace Corvane::GameApplication {

void RegisterGame(kiln::Engine& engine) {
  engine.Scenes().Register(IntroSceneName, [](kiln::Scene&) {});
  engine.Scenes().Register(GameSceneName, [](kiln::Scene&) {});
}

void StartGame(kiln::Engine& engine) { engine.Scenes().LoadScene(IntroSceneName); }

}  // namespace Corvane::GameApplication
