// Frames with the game screen showing a seven-letter level, each benchmark on a
// scene and configs of its own: the headless update alone once the opening
// animations have played out, and drawn frames on the software back end at 1080 x
// 1920 and 540 x 960: idle (redrawn whole although unchanged, the whole cost of a
// picture), mid-swipe (the finger moving between two letters, drawn where the frame
// changed) and an unchanged frame (not drawn again); and the whole opening of the
// level, its animations played out, per iteration.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/FrameBench.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/render/UiRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenNode.h"
#include "engine/tween/Tweening.h"
#include "game/GameScreenController.h"
#include "game/crossword/CrosswordController.h"
#include "support/GameScreenScene.h"

namespace {

using testing_support::GameScreenScene;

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
