#pragma once
// What the screen benchmarks share: a scene of their own, built fresh (when it cannot
// be built the benchmark is marked failed with the reason instead of measuring
// something else), and the loop of drawn frames on the software back end.
#include <benchmark/benchmark.h>

#include <exception>
#include <functional>
#include <memory>

#include "engine/Engine.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/render/UiRenderer.h"

template <class Scene>
std::unique_ptr<Scene> BuildOrSkip(benchmark::State& state) {
  try {
    return std::make_unique<Scene>();
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return nullptr;
  }
}

// A picture of range(0) x range(1) on the software back end, ready for a renderer;
// null (the benchmark marked failed) when there is none.
inline std::unique_ptr<kiln::SoftwareCanvas> PictureOrSkip(benchmark::State& state) {
  auto picture = std::make_unique<kiln::SoftwareCanvas>(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (picture->Renderer()) return picture;
  state.SkipWithError("no software renderer");
  return nullptr;
}

// Frames of 1/60 s drawn into a picture of range(0) x range(1); `before` runs ahead
// of each frame's update with the frame's number. Counts the share of frames that
// were drawn (the others were unchanged) and the share of the picture's pixels drawn
// a frame (a frame that changed a little is drawn where it changed).
inline void DrawnFrames(benchmark::State& state, kiln::Engine& engine,
                        const std::function<void(long frame, kiln::UiRenderer&)>& before) {
  auto picture = PictureOrSkip(state);
  if (!picture) return;
  kiln::UiRenderer renderer(picture->Renderer());
  renderer.Render();
  long drawn = 0, frame = 0;
  double pixels = 0;
  for (auto _ : state) {
    before(++frame, renderer);
    engine.Tick(1.0f / 60.0f);
    drawn += renderer.Render() ? 1 : 0;
    pixels += static_cast<double>(renderer.LastDrawnPixels());
  }
  state.counters["drawn"] = benchmark::Counter(static_cast<double>(drawn), benchmark::Counter::kAvgIterations);
  state.counters["drawn_share"] = benchmark::Counter(
      pixels / (static_cast<double>(picture->Width()) * picture->Height()), benchmark::Counter::kAvgIterations);
}
