// One frame of 1,000 tweens (half of them inside sequences) against a plain loop of
// 1,000 eased interpolations writing the same values: a steady frame, where every tween
// keeps running, and a frame with churn, where tweens of 0.2-0.5 s end and are replaced
// by new ones all the time, so every frame starts some, ends some and raises their
// callbacks. The tween frames against the plain loop in turns give the ratios in one
// run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweening.h"

namespace {

constexpr size_t kTweens = 1000;
constexpr float kLong = 1e6f;  // long enough to stay running for the whole benchmark

// 1,000 tweens that keep running: half alone, half in pairs inside sequences.
class Steady {
 public:
  Steady() : values_(kTweens) {
    for (size_t i = 0; i < kTweens / 2; ++i) Make(i);
    for (size_t i = kTweens / 2; i < kTweens; i += 2) kiln::Tweening::NewSequence().Append(Make(i)).Join(Make(i + 1));
  }
  const float* Values() const { return values_.data(); }

 private:
  kiln::Tween Make(size_t i) {
    float* v = &values_[i];
    return kiln::Tweening::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, kLong);
  }
  std::vector<float> values_;
};

void BM_TweenFrame1000(benchmark::State& state) {
  kiln::Log::SetEcho(false);
  kiln::Engine engine;
  Steady steady;
  auto& tweens = kiln::detail::TweenManager::Current();
  tweens.Update(0.016f, 0.016f);
  for (auto _ : state) {
    tweens.Update(0.016f, 0.016f);
    benchmark::DoNotOptimize(steady.Values());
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
    for (size_t i = 0; i < kTweens / 2; ++i) Lone(i);
    for (size_t i = kTweens / 2; i < kTweens; i += 2) Pair(i);
  }
  long long ended = 0, midway = 0;

 private:
  static float Lifetime() { return kiln::Random::Range(0.2f, 0.5f); }
  kiln::Tween Make(size_t i, float duration) {
    float* v = &values_[i];
    const float end = *v < 0.5f ? 1.0f : 0.0f;
    return kiln::Tweening::To<float>([v] { return *v; }, [v](float x) { *v = x; }, end, duration);
  }
  void Lone(size_t i) {
    Make(i, Lifetime()).OnComplete([this, i] {
      ++ended;
      Lone(i);
    });
  }
  void Pair(size_t i) {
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

// The plain loop: 1,000 eased interpolations written into an array, one frame a call.
class PlainLoop {
 public:
  PlainLoop() : values_(kTweens), starts_(kTweens, 0.0f), ends_(kTweens, 1.0f) {}
  void Frame() {
    elapsed_ += 0.016;
    float t = static_cast<float>(elapsed_ / kLong);
    for (size_t i = 0; i < kTweens; ++i) {
      float e = kiln::ease::Evaluate(kiln::kDefaultEase, t);
      values_[i] = starts_[i] + (ends_[i] - starts_[i]) * e;
    }
    benchmark::DoNotOptimize(values_.data());
  }

 private:
  std::vector<float> values_, starts_, ends_;
  double elapsed_ = 0;
};

void BM_PlainEasedLoop1000(benchmark::State& state) {
  PlainLoop loop;
  for (auto _ : state) loop.Frame();
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_PlainEasedLoop1000);

// A tween frame and a frame of the plain loop in turns within each iteration, each
// timed on its own, so the ratio between them (the goal's figure) holds however
// loaded the machine is while they run.
template <class Frame>
void AgainstPlainLoop(benchmark::State& state, Frame frame) {
  PlainLoop loop;
  using Clock = std::chrono::steady_clock;
  Clock::duration tweens{}, plain{};
  for (auto _ : state) {
    const auto a = Clock::now();
    frame();
    const auto b = Clock::now();
    loop.Frame();
    plain += Clock::now() - b;
    tweens += b - a;
  }
  state.counters["tweens_to_plain"] =
      static_cast<double>(tweens.count()) / static_cast<double>(std::max<Clock::rep>(1, plain.count()));
  // The two times themselves, in nanoseconds a frame: the plain frame's moves with where
  // the build happens to place code and data, by a tenth or more between builds whose
  // tween frames take the same time, and the ratio with it.
  const double frames = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
  state.counters["tween_ns"] = std::chrono::duration<double, std::nano>(tweens).count() / frames;
  state.counters["plain_ns"] = std::chrono::duration<double, std::nano>(plain).count() / frames;
}

void BM_TweenFrame1000AgainstPlainLoop(benchmark::State& state) {
  kiln::Log::SetEcho(false);
  kiln::Engine engine;
  Steady steady;
  auto& tweens = kiln::detail::TweenManager::Current();
  tweens.Update(0.016f, 0.016f);
  AgainstPlainLoop(state, [&] { tweens.Update(0.016f, 0.016f); });
}
BENCHMARK(BM_TweenFrame1000AgainstPlainLoop);

void BM_TweenFrame1000ChurnAgainstPlainLoop(benchmark::State& state) {
  kiln::Log::SetEcho(false);
  kiln::Engine engine;
  Churn churn;
  auto& tweens = kiln::detail::TweenManager::Current();
  for (int i = 0; i < 60; ++i) tweens.Update(0.016f, 0.016f);
  const long long before = churn.ended;
  AgainstPlainLoop(state, [&] { tweens.Update(0.016f, 0.016f); });
  if (churn.ended == before || churn.midway == 0) state.SkipWithError("no tween ended: the frame has no churn");
}
BENCHMARK(BM_TweenFrame1000ChurnAgainstPlainLoop);

}  // namespace
