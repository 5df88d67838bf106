// The letter wheel: setting it up for a seven-letter level (letters from the letter
// pool, placed, scaled and read by the hit tester), and one released swipe, from
// the frame that takes the pointer-up to the word check's result (a crossword word
// found again: the row shakes, the board pulses its cells, the report is written).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/ActualLanguageProvider.h"
#include "data/LevelInfo.h"
#include "data/LevelsCache.h"
#include "data/settings/PlayerSystemSettings.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RichTextLabel.h"
#include "foundation/SingletonCollector.h"
#include "foundation/localization/LanguageSettings.h"
#include "foundation/localization/Localization.h"
#include "game/CurrentWordCharacterController.h"
#include "game/CurrentWordController.h"
#include "game/GameCharactersPool.h"
#include "game/GameScreenController.h"
#include "game/alphabet/AlphabetTemplates.h"
#include "game/alphabet/GameAlphabetController.h"
#include "game/crossword/CrosswordCharacterController.h"
#include "game/crossword/CrosswordController.h"

namespace {

using Corvane::Models::Data::LevelInfo;
using Corvane::Models::Data::LevelsCache;
using Corvane::Screens::Game::CurrentWordCharacterController;
using Corvane::Screens::Game::CurrentWordController;
using Corvane::Screens::Game::GameCharactersPool;
using Corvane::Screens::Game::GameScreenController;
using Corvane::Screens::Game::Alphabet::AlphabetTemplates;
using Corvane::Screens::Game::Alphabet::GameAlphabetController;
using Corvane::Screens::Game::Crossword::CrosswordCharacterController;
using Corvane::Screens::Game::Crossword::CrosswordController;

// Builds the scene both wheel benchmarks share: storage, localization, event system, character
// pool, board, word row, wheel and game screen, wired to each other by hand. Construction happens
// before the timing loops, so its cost is not measured.
struct WheelRun {
  WheelRun() {
    kiln::Log::SetEcho(false);
    dir = std::filesystem::temp_directory_path() / "runeleaf-bench-wheel";
    // The directory name is fixed, so whatever an earlier run saved there is deleted first and
    // each run starts with empty storage.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine.OpenStorage(dir.string());
    kiln::Screen::Set(1080, 1920, 0);
    kiln::Input::Reset();
    kiln::GameObject::Create("Localization")
        ->AddComponent<Extensions::Localization::Localization>(
            Extensions::Localization::LanguageSettings::Load(),
            std::make_shared<Corvane::Models::Data::ActualLanguageProvider>());
    // Pins the language, since the swipe benchmark depends on the words of the English level 141.
    Corvane::Models::Data::Settings::PlayerSystemSettings::SetLocalName("en");
    kiln::GameObject::Create("EventSystem")->AddComponent<kiln::EventSystem>();
    auto* canvasRect = kiln::CreateUIObject("Canvas");
    canvasRect->GetGameObject().AddComponent<kiln::Canvas>()->FitToScreen();
    canvasRect->GetGameObject().AddComponent<kiln::GraphicRaycaster>();

    // Must come before the Load calls for kCharacterPath and kWheelPath below, which look up the
    // prefabs registered here.
    AlphabetTemplates::Register(engine.Prefabs());
    kiln::Prefab* tile = &engine.Prefabs().Register("Bench/WordTile", [](kiln::GameObject& root) {
      root.AddComponent<kiln::RectTransform>();
      root.AddComponent<kiln::CanvasGroup>();
      auto* t = root.AddComponent<CurrentWordCharacterController>();
      t->characterText = root.AddComponent<kiln::RichTextLabel>();
      t->characterText->raycastTarget = false;
    });
    kiln::Prefab* cell = &engine.Prefabs().Register("Bench/BoardCell", [](kiln::GameObject& root) {
      root.AddComponent<kiln::RectTransform>();
      auto* c = root.AddComponent<CrosswordCharacterController>();
      auto* content = kiln::CreateUIObject("content", &root.GetTransform());
      c->contentView = &content->GetGameObject();
      c->characterText = content->GetGameObject().AddComponent<kiln::RichTextLabel>();
    });
    auto* poolObject = kiln::GameObject::Create("Pool");
    // The pool object stays inactive while its component is added and its prefab list filled, so
    // it goes active with the letter, tile and cell prefabs already in place.
    poolObject->SetActive(false);
    poolObject->AddComponent<GameCharactersPool>()->charactersPoolItems = {
        engine.Prefabs().Load(AlphabetTemplates::kCharacterPath), tile, cell};
    poolObject->SetActive(true);

    auto* boardRect = kiln::CreateUIObject("Board", canvasRect);
    boardRect->SetSizeDelta({900, 560});
    boardRect->SetAnchoredPosition({0, 560});
    boardRect->GetGameObject().AddComponent<kiln::GridLayoutGroup>();
    board = boardRect->GetGameObject().AddComponent<CrosswordController>();
    auto* rowRect = kiln::CreateUIObject("Row", canvasRect);
    rowRect->SetSizeDelta({900, 120});
    rowRect->GetGameObject().AddComponent<kiln::GridLayoutGroup>();
    row = rowRect->GetGameObject().AddComponent<CurrentWordController>();
    // The row is created earlier because the wheel needs it: the instance gets its
    // currentWordController before it is set active.
    auto* wheelObject = engine.Prefabs().Load(AlphabetTemplates::kWheelPath)->Instantiate(canvasRect, false);
    wheel = wheelObject->GetComponent<GameAlphabetController>();
    wheel->currentWordController = row;
    wheelObject->SetActive(true);
    screen = kiln::GameObject::Create("GameScreen", canvasRect)->AddComponent<GameScreenController>();
    screen->crosswordController = board;
    screen->alphabetController = wheel;
    // A few frames let the new objects start up and lay out before a benchmark uses them.
    engine.RunFrames(3);
  }
  // This body runs before the members are destroyed, so the caches and singletons are released
  // while the engine still exists. Resetting the input keeps a held pointer from carrying over
  // into the next benchmark.
  ~WheelRun() {
    kiln::Input::Reset();
    LevelsCache::ReleaseCache();
    Corvane::Utils::Singletons::SingletonCollector::ReleaseAllSingletons();
  }

  // Press on the word's first letter and move over the others, one frame each.
  void Hold(const std::vector<kiln::Vector2>& points) {
    // points must not be empty, since front() needs an element. The five points of "sodas" take
    // five frames, one press and four moves, and the pointer is left down for the caller to
    // release.
    kiln::Input::PointerDown(points.front());
    engine.RunFrames(1);
    for (size_t i = 1; i < points.size(); ++i) {
      kiln::Input::PointerMove(points[i]);
      engine.RunFrames(1);
    }
  }

  std::filesystem::path dir;
  kiln::Engine engine;
  // These four point into the scene built by the constructor; WheelRun never deletes them itself.
  CrosswordController* board = nullptr;
  CurrentWordController* row = nullptr;
  GameAlphabetController* wheel = nullptr;
  GameScreenController* screen = nullptr;
};

void BM_SetUpSevenLetterWheel(benchmark::State& state) {
  WheelRun run;
  // The letter t appears twice, so the setup also covers a repeated letter.
  const std::vector<std::string> letters = {"s", "t", "a", "r", "t", "e", "d"};
  for (auto _ : state) {
    // The same wheel is set up again on each pass, so from the second pass on it already holds the
    // seven letters of the previous one.
    run.wheel->Setup(letters);
    benchmark::DoNotOptimize(run.wheel->Characters().data());
  }
}
BENCHMARK(BM_SetUpSevenLetterWheel);

void BM_ReleasedSwipeToWordCheck(benchmark::State& state) {
  WheelRun run;
  // en 141: five letters, five words; sodas is found once before timing, so every
  // timed release is judged AlreadyFound and the board stays as it is.
  auto level = std::make_shared<LevelInfo>(141, LevelInfo::LevelType::Simple);
  run.board->SetLevelInfo(level);
  // The board gets its level before Setup, and the wheel then takes its letters from that same
  // level, so the swiped word can be spelled on it.
  run.board->Setup(run.screen, {}, {});
  run.wheel->Setup(level->Characters);
  run.wheel->SetGameAlphabetListener(run.screen);
  // The points are read once, after the wheel has its letters, and reused for each swipe; the
  // result is dereferenced unchecked, so the word must be spellable on this wheel.
  const std::vector<kiln::Vector2> points = *run.wheel->WordPoints("sodas");
  run.Hold(points);
  kiln::Input::PointerUp(points.back());
  // Gives the first, genuine find time to play out, so its animations do not run into the timed
  // frames.
  run.engine.RunFrames(120);
  for (auto _ : state) {
    // The 45 settling frames and the five frames of the swipe run with the clock stopped; only the
    // single frame after ResumeTiming is measured.
    state.PauseTiming();
    run.engine.RunFrames(45);  // the previous release's shake and fade run out
    run.Hold(points);
    // The release is posted while timing is paused, and the next RunFrames(1) is the frame that
    // handles it.
    kiln::Input::PointerUp(points.back());
    state.ResumeTiming();
    run.engine.RunFrames(1);
  }
  // Checked once after the loop: if the word was never found, or the tried-word count moved from
  // 0, the run is reported as an error instead of giving a time for a different path.
  if (run.screen->LastTriedWordCount() != 0 || !run.board->IsWordAlreadyFound("sodas"))
    state.SkipWithError("the swipe was not judged as a word found again");
}
BENCHMARK(BM_ReleasedSwipeToWordCheck);

}  // namespace
