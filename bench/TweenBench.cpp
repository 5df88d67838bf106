// One frame of 1,000 tweens (half of them inside sequences) against a plain loop of
// 1,000 eased interpolations writing the same values: a steady frame, where every tween
// keeps running, and a frame with churn, where tweens of 0.2-0.5 s end and are replaced
// by new ones all the time, so every frame starts some, ends some and raises their
// callbacks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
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

// Tweens that end within 0.2-0.5 s, each replaced from its completion by a new one of
// the same shape: a lone tween, or a sequence of two joined tweens with a callback at
// its middle. At 60 frames a second about 50 of the 1,000 end and start every frame.
class Churn {
 public:
  Churn() : values_(kTweens) {
    kiln::Random::Seed(7);
    for (int i = 0; i < kTweens / 2; ++i) Lone(i);
    for (int i = kTweens / 2; i < kTweens; i += 2) Pair(i);
  }
  long long ended = 0, midway = 0;

 private:
  static float Lifetime() { return kiln::Random::Range(0.2f, 0.5f); }
  kiln::Tween Make(int i, float duration) {
    float* v = &values_[static_cast<size_t>(i)];
    const float end = *v < 0.5f ? 1.0f : 0.0f;
    return kiln::Tweening::To<float>([v] { return *v; }, [v](float x) { *v = x; }, end, duration);
  }
  void Lone(int i) {
    Make(i, Lifetime()).OnComplete([this, i] {
      ++ended;
      Lone(i);
    });
  }
  void Pair(int i) {
    const float duration = Lifetime();
    kiln::Tweening::NewSequence()
        .Append(Make(i, duration))
        .Join(Make(i + 1, duration))
        .InsertCallback(duration / 2, [this] { ++midway; })
        .OnComplete([this, i] {
          ++ended;
          Pair(i);
        });
  }
  std::vector<float> values_;
};

void BM_TweenFrame1000Churn(benchmark::State& state) {
  kiln::Log::SetEcho(false);
  kiln::Engine engine;
  Churn churn;
  auto& tweens = kiln::detail::TweenManager::Current();
  for (int i = 0; i < 60; ++i) tweens.Update(0.016f, 0.016f);  // lifetimes spread out
  const long long before = churn.ended;
  for (auto _ : state) tweens.Update(0.016f, 0.016f);
  if (churn.ended == before || churn.midway == 0) state.SkipWithError("no tween ended: the frame has no churn");
  state.counters["ended_per_frame"] =
      static_cast<double>(churn.ended - before) / static_cast<double>(std::max<long long>(1, state.iterations()));
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TweenFrame1000Churn);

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
