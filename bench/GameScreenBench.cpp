// Frames with the game screen showing a seven-letter level, each benchmark on a
// scene and configs of its own: the headless update alone once the opening
// animations have played out, and drawn frames on the software back end at 1080 x
// 1920 and 540 x 960: idle (redrawn although unchanged, the whole cost of a picture),
// mid-swipe (the finger moving between two letters) and an unchanged frame (not drawn
// again); and the whole opening of the level, its animations played out, per
// iteration.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "bench/FrameBench.h"
#include "data/LevelInfo.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenNode.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/RectTransform.h"
#include "game/GameScreenController.h"
#include "game/GameScreenTemplate.h"
#include "game/alphabet/GameAlphabetCharacterController.h"
#include "game/alphabet/GameAlphabetController.h"
#include "game/crossword/CrosswordController.h"
#include "shell/screens/ScreensRouter.h"
#include "support/GameScene.h"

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

// A fresh engine with its own data directory, the built-in configs and the game
// screen open on a seven-letter level. Throws when any part cannot be built.
struct GameScreenScene {
  GameScreenScene() {
    kiln::Log::SetEcho(false);
    // Nothing an earlier benchmark's engine left may answer for this one.
    testing_support::GameScene::ReleaseSharedState();
    kiln::Input::Reset();
    dir = std::filesystem::temp_directory_path() / "runeleaf-bench-gamescreen";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The board writes its unfinished crossword; keep it off the player's data.
    engine.OpenStorage(dir.string());
    kiln::Screen::Set(1080, 1920, 0);
    testing_support::GameScene::AddLocalization("en");
    testing_support::GameScene::AddEventSystem();
    testing_support::GameScene::AddDialogs(engine);
    GameScreenTemplate::Register(engine.Prefabs());
    engine.Scenes().Register("Game", [](kiln::Scene& scene) { GameScreenTemplate::BuildCharactersPool(scene); });
    engine.Scenes().LoadScene("Game", kiln::LoadSceneMode::Additive);
    engine.RunFrames(60);
    canvas = testing_support::GameScene::AddCanvas("GameCanvas", true);
    level = LevelWithLetters(7);
    if (!level) throw std::runtime_error("no seven-letter level in the built-in pack" + FirstError());
    Corvane::Screens::ScreensRouter::LevelInfo = level;
    object = kiln::Instantiate(*engine.Prefabs().Load(GameScreenTemplate::Path), &canvas->GetTransform(), false);
    screen = object ? object->GetComponent<GameScreenController>() : nullptr;
    if (!screen) throw std::runtime_error("the game screen template built no game screen");
    screen->Open();
    screen->BeforeShow();
    screen->Show();
    engine.RunFrames(240);
    if (!screen->IsScreenOpened() || !object->ActiveInHierarchy()) throw std::runtime_error("the game screen did not open");
    wheel = kiln::FindObjectOfType<Corvane::Screens::Game::Alphabet::GameAlphabetController>();
    if (!wheel || wheel->Characters().size() < 2) throw std::runtime_error("no letter wheel on the game screen");
  }
  ~GameScreenScene() {
    Corvane::Screens::ScreensRouter::LevelInfo = nullptr;
    testing_support::GameScene::ReleaseSharedState();
    kiln::Input::Reset();
  }
  // The first error logged while building, to say why it failed.
  std::string FirstError() const {
    for (const auto& e : log.Entries())
      if (e.level == kiln::LogLevel::Error) return ": " + e.message;
    return "";
  }
  // The level opened again, as the router opens the game screen: closed and opened,
  // so its opening animations start over.
  void Reopen() {
    screen->BeforeHide();
    screen->Hide();
    screen->Close();
    screen->Open();
    screen->BeforeShow();
    screen->Show();
  }
  kiln::Vector2 Letter(size_t i) const { return wheel->Characters()[i]->RectTransform()->Position().XY(); }

  kiln::LogCapture log;
  std::filesystem::path dir;
  kiln::Engine engine;
  kiln::Canvas* canvas = nullptr;
  std::shared_ptr<LevelInfo> level;
  kiln::GameObject* object = nullptr;
  GameScreenController* screen = nullptr;
  Corvane::Screens::Game::Alphabet::GameAlphabetController* wheel = nullptr;
};

void BM_GameScreenFrame(benchmark::State& state) {
  auto scene = BuildOrSkip<GameScreenScene>(state);
  if (!scene) return;
  for (auto _ : state) scene->engine.Tick(1.0f / 60.0f);
  state.counters["letters"] = static_cast<double>(scene->level->Characters.size());
  state.counters["cells"] = static_cast<double>(scene->screen->crosswordController->CharacterCellsList().size());
}
BENCHMARK(BM_GameScreenFrame)->Unit(benchmark::kMicrosecond);

enum class Activity { kIdle, kSwipe, kUnchanged };

void BM_GameScreenDrawn(benchmark::State& state, Activity activity) {
  auto scene = BuildOrSkip<GameScreenScene>(state);
  if (!scene) return;
  if (activity == Activity::kSwipe) kiln::Input::PointerDown(scene->Letter(0));
  DrawnFrames(state, scene->engine, [&](long frame, kiln::UiRenderer& renderer) {
    switch (activity) {
      case Activity::kIdle:
        renderer.Invalidate();
        break;
      case Activity::kSwipe: {
        // The finger slides from the first letter to the second and back, once a
        // second each way, without letting go.
        float t = static_cast<float>(frame % 120) / 60.0f;
        t = t > 1 ? 2 - t : t;
        kiln::Vector2 a = scene->Letter(0), b = scene->Letter(1);
        kiln::Input::PointerMove({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        break;
      }
      case Activity::kUnchanged:
        break;
    }
  });
}

// Named BM_GameScreenDrawn/<activity>/<width>/<height>.
BENCHMARK_CAPTURE(BM_GameScreenDrawn, Idle, Activity::kIdle)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GameScreenDrawn, Swipe, Activity::kSwipe)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GameScreenDrawn, Unchanged, Activity::kUnchanged)->Args({1080, 1920})->Unit(benchmark::kMicrosecond);

// The running tweens that end by themselves: endless ones (the level's play-time
// counter ticks once a second for as long as the level shows) are no animation.
size_t FiniteTweens() {
  return kiln::detail::TweenManager::Current()
      .Matching([](const kiln::detail::TweenNode& node) { return !node.Endless(); })
      .size();
}

// One opening of the level per iteration: the screen opened again and its frames drawn
// until every animation it started has ended. The counters say how many frames an
// opening takes and how many of them were drawn.
void BM_GameScreenOpening(benchmark::State& state) {
  auto scene = BuildOrSkip<GameScreenScene>(state);
  if (!scene) return;
  auto picture = PictureOrSkip(state);
  if (!picture) return;
  kiln::UiRenderer renderer(picture->Renderer());
  renderer.Render();
  constexpr int kMaxFrames = 600;
  long frames = 0, drawn = 0;
  for (auto _ : state) {
    scene->Reopen();
    if (FiniteTweens() == 0) {
      state.SkipWithError("the reopened level started no opening animation");
      break;
    }
    int frame = 0;
    do {
      scene->engine.Tick(1.0f / 60.0f);
      drawn += renderer.Render() ? 1 : 0;
    } while (FiniteTweens() > 0 && ++frame < kMaxFrames);
    if (frame == kMaxFrames) {
      state.SkipWithError("the opening animations never ended");
      break;
    }
    frames += frame + 1;
  }
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  state.counters["drawn"] = benchmark::Counter(static_cast<double>(drawn), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GameScreenOpening)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);

// The drawing alone of an unchanged game screen: the scene turned into its command
// list and found equal to the last one.
void BM_GameScreenUnchangedRender(benchmark::State& state) {
  auto scene = BuildOrSkip<GameScreenScene>(state);
  if (!scene) return;
  kiln::SoftwareCanvas picture(1080, 1920);
  kiln::UiRenderer renderer(picture.Renderer());
  renderer.Render();
  long drawn = 0;
  for (auto _ : state) drawn += renderer.Render() ? 1 : 0;
  state.counters["drawn"] = static_cast<double>(drawn);
}
BENCHMARK(BM_GameScreenUnchangedRender)->Unit(benchmark::kMicrosecond);
}  // namespace
