// One headless frame with the game screen showing a seven-letter level: the
// per-frame cost of the board, the wheel, the current-word row, the header views and
// the UI they stand on, once the level's opening animations have played out.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "data/ActualLanguageProvider.h"
#include "data/LevelInfo.h"
#include "data/settings/PlayerSystemSettings.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "foundation/localization/LanguageSettings.h"
#include "foundation/localization/Localization.h"
#include "game/GameScreenController.h"
#include "game/GameScreenTemplate.h"
#include "game/crossword/CrosswordController.h"
#include "shell/dialogs/DialogTemplates.h"
#include "shell/dialogs/DialogsManager.h"
#include "shell/screens/ScreensRouter.h"

namespace {

using Corvane::Models::Data::LevelInfo;
using Corvane::Screens::Game::GameScreenController;
using Corvane::Screens::Game::GameScreenTemplate;

// The first main level of the language whose wheel has `letters` letters.
std::shared_ptr<LevelInfo> LevelWithLetters(size_t letters) {
  for (int id = 0; id < 2000; ++id) {
    auto level = std::make_shared<LevelInfo>(id, LevelInfo::LevelType::Simple);
    if (level->Characters.size() == letters) return level;
  }
  return nullptr;
}

void BM_GameScreenFrame(benchmark::State& state) {
  kiln::Log::SetEcho(false);
  kiln::Engine engine;
  // The board writes its unfinished crossword; keep it off the player's data.
  const auto dir = std::filesystem::temp_directory_path() / "runeleaf-bench-gamescreen";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  engine.OpenStorage(dir.string());
  kiln::Screen::Set(1080, 1920, 0);
  kiln::GameObject::Create("Localization")
      ->AddComponent<Extensions::Localization::Localization>(
          Extensions::Localization::LanguageSettings::Load(),
          std::make_shared<Corvane::Models::Data::ActualLanguageProvider>());
  Corvane::Models::Data::Settings::PlayerSystemSettings::SetLocalName("en");
  kiln::GameObject::Create("EventSystem")->AddComponent<kiln::EventSystem>();
  Corvane::Dialogs::DialogTemplates::Register(engine.Prefabs());
  GameScreenTemplate::Register(engine.Prefabs());
  engine.Scenes().Register("Game", [](kiln::Scene& scene) {
    auto* dialogs = scene.CreateObject("Dialogs");
    dialogs->SetActive(false);
    dialogs->AddComponent<Corvane::Dialogs::DialogsManager>()->dialogsPoolItems =
        Corvane::Dialogs::DialogTemplates::All();
    dialogs->SetActive(true);
    GameScreenTemplate::BuildCharactersPool(scene);
  });
  engine.Scenes().LoadScene("Game", kiln::LoadSceneMode::Additive);
  engine.RunFrames(60);

  auto* rt = kiln::CreateUIObject("GameCanvas");
  auto* canvas = rt->GetGameObject().AddComponent<kiln::Canvas>();
  rt->GetGameObject().AddComponent<kiln::CanvasScaler>();
  rt->GetGameObject().AddComponent<kiln::GraphicRaycaster>();
  canvas->FitToScreen();
  auto level = LevelWithLetters(7);
  if (!level) {
    state.SkipWithError("no seven-letter level in the built-in pack");
    return;
  }
  Corvane::Screens::ScreensRouter::LevelInfo = level;
  auto* object = kiln::Instantiate(*engine.Prefabs().Load(GameScreenTemplate::Path), &canvas->GetTransform(), false);
  auto* screen = object->GetComponent<GameScreenController>();
  screen->Open();
  screen->BeforeShow();
  screen->Show();
  engine.RunFrames(240);
  for (auto _ : state) engine.Tick(1.0f / 60.0f);
  state.counters["letters"] = static_cast<double>(level->Characters.size());
  state.counters["cells"] = static_cast<double>(screen->crosswordController->CharacterCellsList().size());
  state.counters["shown"] = screen->IsScreenOpened() && object->ActiveInHierarchy() ? 1 : 0;
  Corvane::Screens::ScreensRouter::LevelInfo = nullptr;
}
BENCHMARK(BM_GameScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
