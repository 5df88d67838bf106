// One frame of 1,000 running tweens (half of them inside sequences) against a plain
// loop of 1,000 eased interpolations writing the same values.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweening.h"

namespace {

constexpr int kTweens = 1000;
constexpr float kLong = 1e6f;  // long enough to stay running for the whole benchmark

void BM_TweenFrame1000(benchmark::State& state) {
  kiln::Log::SetEcho(false);
  kiln::Engine engine;
  std::vector<float> values(kTweens);
  auto make = [&](int i) {
    float* v = &values[static_cast<size_t>(i)];
    return kiln::Tweening::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, kLong);
  };
  for (int i = 0; i < kTweens / 2; ++i) make(i);
  for (int i = kTweens / 2; i < kTweens; i += 2) kiln::Tweening::NewSequence().Append(make(i)).Join(make(i + 1));
  auto& tweens = kiln::detail::TweenManager::Current();
  tweens.Update(0.016f, 0.016f);
  for (auto _ : state) {
    tweens.Update(0.016f, 0.016f);
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TweenFrame1000);

void BM_PlainEasedLoop1000(benchmark::State& state) {
  std::vector<float> values(kTweens), starts(kTweens, 0.0f), ends(kTweens, 1.0f);
  double elapsed = 0;
  for (auto _ : state) {
    elapsed += 0.016;
    float t = static_cast<float>(elapsed / kLong);
    for (int i = 0; i < kTweens; ++i) {
      float e = kiln::ease::Evaluate(kiln::kDefaultEase, t);
      values[static_cast<size_t>(i)] = starts[static_cast<size_t>(i)] + (ends[static_cast<size_t>(i)] - starts[static_cast<size_t>(i)]) * e;
    }
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_PlainEasedLoop1000);

}  // namespace
