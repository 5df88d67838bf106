// The crossword board: building the board of a level of eight words over a
// seven-letter wheel (a 5 x 7 grid, 27 letter cells) from the letter pool, with its
// restore and first save; and saving the unfinished crossword after one opened
// letter (the stored text built and written through the preferences store, whose
// flush is one SQLite transaction), beside building the stored text alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "data/LevelInfo.h"
#include "data/PlayerGameProgress.h"
#include "data/settings/PlayerSystemSettings.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Scene.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "game/GameCharactersPool.h"
#include "game/crossword/CrosswordCharacterController.h"
#include "game/crossword/CrosswordController.h"
#include "game/crossword/CrosswordStateData.h"
#include "support/GameScene.h"

namespace {

using Corvane::Models::Data::LevelInfo;
using Corvane::Models::Data::PlayerGameProgress;
using Corvane::Models::Data::WordInfo;
using Corvane::Screens::Game::GameCharactersPool;
using Corvane::Screens::Game::Crossword::CrosswordCharacterController;
using Corvane::Screens::Game::Crossword::CrosswordController;

//   s t a r t e d
//   t r . e . r a
//   a e . d . a r
//   r a t e . . e
//   . d a t e s .
const char* kWords = R"([{"w":"started","p":[0,0],"h":true},{"w":"star","p":[0,0],"h":false},
  {"w":"tread","p":[0,1],"h":false},{"w":"red","p":[0,3],"h":false},{"w":"era","p":[0,5],"h":false},
  {"w":"dare","p":[0,6],"h":false},{"w":"rate","p":[3,0],"h":true},{"w":"dates","p":[4,1],"h":true}])";

struct BoardRun {
  BoardRun() {
    kiln::Log::SetEcho(false);
    dir = std::filesystem::temp_directory_path() / "runeleaf-bench-board";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine.OpenStorage(dir.string());
    Corvane::Models::Data::Settings::PlayerSystemSettings::SetLocalName("en");
    kiln::Prefab* cell = &engine.Prefabs().Register("Bench/BoardCell", [](kiln::GameObject& root) {
      root.AddComponent<kiln::RectTransform>();
      auto* c = root.AddComponent<CrosswordCharacterController>();
      auto* content = kiln::GameObject::Create("content", &root.GetTransform());
      content->AddComponent<kiln::RectTransform>();
      c->contentView = content;
      c->characterText = content->AddComponent<kiln::RichTextLabel>();
    });
    engine.Scenes().Register("BenchBoard", [=, this](kiln::Scene& scene) {
      scene.CreateObject("pool")->AddComponent<GameCharactersPool>()->charactersPoolItems = {cell};
      kiln::GameObject* object = scene.CreateObject("board");
      object->AddComponent<kiln::RectTransform>()->SetSizeDelta({900, 700});
      object->AddComponent<kiln::GridLayoutGroup>();
      board = object->AddComponent<CrosswordController>();
    });
    engine.Scenes().LoadScene("BenchBoard", kiln::LoadSceneMode::Additive);
    engine.RunFrames(3);
    level = std::make_shared<LevelInfo>(0, LevelInfo::LevelType::Simple);
    level->Size = {5, 7};
    std::vector<WordInfo> words;
    for (const auto& w : kiln::Json::parse(kWords)) words.emplace_back(w);
    level->UpdateLevelInfo(std::move(words), {});
    board->SetLevelInfo(level);
  }
  ~BoardRun() { testing_support::GameScene::ReleaseSharedState(); }

  std::filesystem::path dir;
  kiln::Engine engine;
  CrosswordController* board = nullptr;
  std::shared_ptr<LevelInfo> level;
};

void BM_BuildBoardOfEightWords(benchmark::State& state) {
  BoardRun run;
  for (auto _ : state) {
    state.PauseTiming();
    PlayerGameProgress::Instance().CrosswordState("");  // a fresh start each time
    state.ResumeTiming();
    benchmark::DoNotOptimize(run.board->Setup(nullptr, {}, {}));
  }
  state.counters["cells"] = static_cast<double>(run.board->CharacterCellsList().size());
}
BENCHMARK(BM_BuildBoardOfEightWords)->Unit(benchmark::kMicrosecond);

void BM_SaveAfterOpeningALetter(benchmark::State& state) {
  BoardRun run;
  run.board->Setup(nullptr, {}, {});
  const auto& cells = run.board->CharacterCellsList();
  size_t i = 0;
  for (auto _ : state) {
    // One open letter, a different one each time, so every save writes a new text.
    for (auto& word : run.level->Words) word.HintPositions.clear();
    run.board->AddHint(*cells[i++ % cells.size()], false, false);  // records the letter, then saves
  }
}
BENCHMARK(BM_SaveAfterOpeningALetter)->Unit(benchmark::kMicrosecond);

void BM_StoredTextOfTheCrossword(benchmark::State& state) {
  BoardRun run;
  run.board->Setup(nullptr, {}, {});
  run.board->AddHint(*run.board->CharacterCellsList()[3], true, false);
  for (auto _ : state) {
    Corvane::Screens::Game::Crossword::CrosswordStateData data(run.level->LevelId(), run.level->Words,
                                                                run.board->AlreadyFoundWords());
    benchmark::DoNotOptimize(data.ToJson());
  }
}
BENCHMARK(BM_StoredTextOfTheCrossword)->Unit(benchmark::kMicrosecond);

}  // namespace
