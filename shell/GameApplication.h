#pragma once
// The glue the executables call to bring the game up on an engine.
//
//   kiln::Engine engine;
//   engine.OpenStorage(dataDir);          // preferences and logs first
//   Corvane::GameApplication::RegisterGame(engine);
//   Corvane::GameApplication::StartGame(engine);
//   while (running) engine.Tick(dt);      // the start-up runs over the frames
//
// RegisterGame puts the game's scenes ("IntroScene", "GameScene") and the prefab
// templates they instantiate (screens "Screens/MainScreen" and "Screens/GameScreen",
// the dialogs) into the engine's registries; it loads nothing and is called once per
// engine. StartGame loads "IntroScene" at once (the services that outlive it are
// kept across loads), makes the settings registry and gives the remote configuration
// an empty default for every key the registry layers, before the first frame starts
// the synchronisation. The intro then shows the splash and loads "GameScene" in the
// background; the first screen shows once the game scene's loading list has run out.
namespace kiln {
class Engine;
}

namespace Corvane::GameApplication {

// The scene names, as the start-up loads and unloads them.
inline constexpr const char* kIntroSceneName = "IntroScene";
inline constexpr const char* kGameSceneName = "GameScene";

void RegisterGame(kiln::Engine& engine);
void StartGame(kiln::Engine& engine);

}  // namespace Corvane::GameApplication
