// Pointer raycasts through a UI tree and layout rebuilds of a grid: the per-event
// and per-rebuild costs the menus and the board pay.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace {

// The screen size is set before FitToScreen, which fits the canvas to it. Both benchmarks
// construct their Engine before calling this.
kiln::Canvas* MakeCanvas() {
  kiln::Screen::Set(1080, 1920, 0);
  auto* rt = kiln::CreateUIObject("Canvas");
  auto* canvas = rt->GetGameObject().AddComponent<kiln::Canvas>();
  rt->GetGameObject().AddComponent<kiln::GraphicRaycaster>();
  canvas->FitToScreen();
  return canvas;
}

// 500 images: 20 panels of 24 images each (plus the panels), spread over the screen.
void BM_RaycastThrough500Elements(benchmark::State& state) {
  kiln::Log::SetEcho(false);
  kiln::Engine engine;
  kiln::GameObject::Create("EventSystem")->AddComponent<kiln::EventSystem>();
  kiln::Canvas* canvas = MakeCanvas();
  int count = 0;
  for (int p = 0; p < 20; ++p) {
    auto* panel = kiln::CreateUIObject("Panel", &canvas->GetTransform());
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({0, 0});
    panel->SetSizeDelta({1000, 90});
    // Panels 90 high at a pitch of 92 leave 2 between neighbours; y runs from 50 for p = 0 to 1798
    // for p = 19, within the 1920 screen height.
    panel->SetAnchoredPosition({540, 50.0f + 92 * p});
    panel->GetGameObject().AddComponent<kiln::Image>();
    ++count;
    // count rises here for each cell and above for each panel, so it ends at 20 + 20 * 24 = 500,
    // the value reported as "elements".
    for (int i = 0; i < 24; ++i, ++count) {
      auto* cell = kiln::CreateUIObject("Cell", panel);
      cell->SetAnchorMin({0, 0});
      cell->SetAnchorMax({0, 0});
      cell->SetSizeDelta({40, 80});
      cell->SetAnchoredPosition({22.0f + 41 * i, 45});
      cell->GetGameObject().AddComponent<kiln::Image>();
    }
  }
  kiln::PointerEventData data;
  data.position = {540, 960};
  // Declared outside the loop so its storage can be reused between raycasts and its size can still
  // be reported after the last one.
  std::vector<kiln::RaycastResult> hits;
  kiln::EventSystem* es = kiln::EventSystem::Current();
  for (auto _ : state) {
    es->RaycastAll(data, hits);
    benchmark::DoNotOptimize(hits.data());
  }
  state.counters["elements"] = count;
  state.counters["hits"] = static_cast<double>(hits.size());
}
BENCHMARK(BM_RaycastThrough500Elements);

void BM_GridRebuild100Cells(benchmark::State& state) {
  kiln::Log::SetEcho(false);
  kiln::Engine engine;
  kiln::Canvas* canvas = MakeCanvas();
  auto* grid = kiln::CreateUIObject("Grid", &canvas->GetTransform());
  grid->SetSizeDelta({1000, 1000});
  auto* g = grid->GetGameObject().AddComponent<kiln::GridLayoutGroup>();
  g->cellSize = {90, 90};
  g->spacing = {10, 10};
  // 100 cells in 10 fixed columns make 10 rows; each side takes 10 * 90 + 9 * 10 = 990, which fits
  // the 1000 by 1000 grid.
  g->constraint = kiln::GridLayoutGroup::Constraint::FixedColumnCount;
  g->constraintCount = 10;
  for (int i = 0; i < 100; ++i) kiln::CreateUIObject("Cell", grid)->GetGameObject().AddComponent<kiln::Image>();
  for (auto _ : state) {
    // Forces the layout directly, without running an engine frame, so the loop times the rebuild
    // and no other per-frame work.
    kiln::LayoutRebuilder::ForceRebuildLayoutImmediate(*grid);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_GridRebuild100Cells);

}  // namespace
