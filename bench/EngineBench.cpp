// Frame cost of the engine's per-frame dispatch against the plain loop it stands in
// for, and the cost of resuming many waiting routines in one frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace {

class Counter : public kiln::Component {
 public:
  long long ticks = 0;

 protected:
  void Update() override { ++ticks; }
};

struct PlainBase {
  virtual ~PlainBase() = default;
  virtual void Update() = 0;
};
// Kept out of line so the baseline is a real virtual call, as the engine's are,
// rather than an increment the compiler inlined into the loop.
struct PlainCounter : PlainBase {
  long long ticks = 0;
  [[gnu::noinline]] void Update() override { ++ticks; }
};

void BM_Frame1000Components(benchmark::State& state) {
  kiln::Log::SetEcho(false);
  kiln::Engine engine;
  for (int i = 0; i < 1000; ++i) kiln::GameObject::Create("c")->AddComponent<Counter>();
  engine.Tick(0.016f);
  for (auto _ : state) engine.Tick(0.016f);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Frame1000Components);

void BM_Plain1000VirtualCalls(benchmark::State& state) {
  std::vector<std::unique_ptr<PlainBase>> items;
  for (int i = 0; i < 1000; ++i) items.push_back(std::make_unique<PlainCounter>());
  for (auto _ : state) {
    for (auto& item : items) item->Update();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Plain1000VirtualCalls);

class Waiter : public kiln::Component {
 public:
  long long resumed = 0;
  kiln::Routine Loop() {
    for (;;) {
      co_await kiln::NextFrame{};
      ++resumed;
    }
  }
};

void BM_Resume1000Routines(benchmark::State& state) {
  kiln::Log::SetEcho(false);
  kiln::Engine engine;
  auto* host = kiln::GameObject::Create("host")->AddComponent<Waiter>();
  host->SetEnabled(false);  // keep Update out of the figure; routines still run
  for (int i = 0; i < 1000; ++i) host->StartRoutine(host->Loop());
  engine.Tick(0.016f);
  for (auto _ : state) engine.Tick(0.016f);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Resume1000Routines);

}  // namespace
