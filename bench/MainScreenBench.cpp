// Frames with the main screen showing its main menu, each benchmark on a scene of its
// own: the headless update alone (the pager, the navigation bar, the main menu and
// the UI they stand on), and drawn frames on the software back end at 1080 x 1920
// and 540 x 960: idle (redrawn although unchanged), mid-swipe (a finger dragging
// the pages), during the opening animations (the menu asked for again every second),
// and an unchanged frame (not drawn again).
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "bench/FrameBench.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "shell/mainscreen/MainScreenController.h"
#include "shell/dialogs/DialogTemplates.h"
#include "shell/dialogs/DialogsManager.h"
#include "shell/mainscreen/MainScreenTemplate.h"
#include "support/GameScene.h"

namespace {

using Corvane::Screens::Main::MainScreenController;
using Corvane::Views::MainScreen::MainScreenTemplate;

struct MainMenuScene {
  MainMenuScene() {
    kiln::Log::SetEcho(false);
    testing_support::GameScene::ReleaseSharedState();
    kiln::Input::Reset();
    kiln::Screen::Set(1080, 1920, 0);
    testing_support::GameScene::AddEventSystem();
    testing_support::GameScene::AddDialogs(engine);
    kiln::Canvas* canvas = testing_support::GameScene::AddCanvas("GameCanvas", true);
    kiln::Prefab& prefab = engine.Prefabs().Register(MainScreenTemplate::Path, MainScreenTemplate::Build);
    kiln::GameObject* object = kiln::Instantiate(prefab, &canvas->GetTransform(), true);
    screen = object ? object->GetComponent<MainScreenController>() : nullptr;
    if (!screen) throw std::runtime_error("the main screen template built no main screen");
    engine.RunFrames(1);
    screen->Open();
    Show(false);
    engine.RunFrames(120);
  }
  ~MainMenuScene() {
    testing_support::GameScene::ReleaseSharedState();
    kiln::Input::Reset();
  }
  void Show(bool animated) {
    screen->BeforeShow();
    screen->ShowScreen(Corvane::Screens::MainScreenPanel::MainMenu, animated);
    screen->Show();
  }
  kiln::Engine engine;
  MainScreenController* screen = nullptr;
};

void BM_MainMenuFrame(benchmark::State& state) {
  auto scene = BuildOrSkip<MainMenuScene>(state);
  if (!scene) return;
  for (auto _ : state) scene->engine.Tick(1.0f / 60.0f);
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond);

enum class Activity { kIdle, kSwipe, kOpening, kUnchanged };

void BM_MainMenuDrawn(benchmark::State& state, Activity activity) {
  auto scene = BuildOrSkip<MainMenuScene>(state);
  if (!scene) return;
  const kiln::Vector2 from{540, 1100};
  if (activity == Activity::kSwipe) kiln::Input::PointerDown(from);
  DrawnFrames(state, scene->engine, [&](long frame, kiln::UiRenderer& renderer) {
    if (activity == Activity::kIdle) renderer.Invalidate();
    // The finger drags the pages 300 units to the left and back, without letting go.
    if (activity == Activity::kSwipe) {
      float t = static_cast<float>(frame % 60) / 30.0f;
      kiln::Input::PointerMove({from.x - 300 * (t > 1 ? 2 - t : t), from.y});
    }
    // The menu is asked for again, animated, after another panel every second.
    if (activity == Activity::kOpening && frame % 60 == 0) {
      scene->screen->ShowScreen(Corvane::Screens::MainScreenPanel::Shop, false);
      scene->Show(true);
    }
  });
}

// Named BM_MainMenuDrawn/<activity>/<width>/<height>.
BENCHMARK_CAPTURE(BM_MainMenuDrawn, Idle, Activity::kIdle)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MainMenuDrawn, Swipe, Activity::kSwipe)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MainMenuDrawn, Opening, Activity::kOpening)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MainMenuDrawn, Unchanged, Activity::kUnchanged)->Args({1080, 1920})->Unit(benchmark::kMicrosecond);

}  // namespace
