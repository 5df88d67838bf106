// The fast path against the general course: random timelines (tweens, sequences,
// nested sequences with delays, callbacks, loops, pauses, kills, jumps, time scale,
// destroyed targets, frames from 0.001 s to 10 s) run once with the fast path and once
// without, and every write and every callback must come in the same order with the
// same values. The draws come from the seeded generator, so each timeline is the same
// in both runs and in every run of the test. A second set keeps to plain sequences of
// tweens and callbacks run at a game's frame rate, the frames the fast path takes
// through a sequence's callbacks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweening.h"

namespace {

using kiln::Ease;
using kiln::LoopType;
using kiln::Random;
using kiln::Sequence;
using kiln::Tween;
using kiln::Tweening;

// One line of a trace: who wrote or raised what. A write keeps its value's bits, so
// the two runs must agree to the last bit.
struct Line {
  int who;
  int what;  // 0: a write; otherwise the callback's kind
  unsigned bits;
  friend bool operator==(const Line&, const Line&) = default;
};

enum Kind { kWrite, kStart, kPlay, kUpdate, kStep, kComplete, kKill, kInserted, kAction };

std::string Describe(const Line& l) {
  static const char* names[] = {"write", "start", "play", "update", "step", "complete", "kill", "inserted", "action"};
  std::string s = "#" + std::to_string(l.who) + " " + names[l.what];
  if (l.what == kWrite) {
    float v;
    std::memcpy(&v, &l.bits, sizeof v);
    s += " " + std::to_string(v);
  }
  return s;
}

class Timeline {
 public:
  // `plain`: every sequence is one loop of float tweens and callbacks, run by frames
  // of a game's length, the kind the fast path takes through its callbacks.
  Timeline(std::vector<Line>& trace, bool plain) : trace_(trace), plain_(plain) {}

  // Builds the timeline and runs it: every draw comes from the shared generator, in an
  // order that does not depend on what the tweens do.
  void Run() {
    const int roots = Int(1, 6);
    for (int i = 0; i < roots; ++i) roots_.push_back(MakeRoot(0));
    const double frames[] = {0.001, 0.013, 1.0 / 60, 0.05, 0.3};
    const double base = plain_ ? frames[2] : frames[Int(0, 5)];
    const int count = Int(10, 80);
    for (int f = 0; f < count; ++f) {
      if (Int(0, 4) == 0) Act();
      double dt = base * Random::Range(0.5f, 1.5f);
      if (Int(0, 40) == 0) dt = 10;
      if (Int(0, 25) == 0) dt = 0.001;
      if (Int(0, 15) == 0) timeScale_ = Random::Range(0.0f, 3.0f);
      kiln::detail::TweenManager::Current().Update(static_cast<float>(dt * timeScale_), static_cast<float>(dt));
    }
    // What is left is killed, so the kills are part of the trace too.
    Tweening::KillAll();
  }

 private:
  int Int(int min, int max) { return Random::Range(min, max); }
  bool Chance(int oneIn) { return Int(0, oneIn) == 0; }
  void Note(int who, int what, float v = 0) {
    unsigned bits;
    std::memcpy(&bits, &v, sizeof bits);
    trace_.push_back({who, what, bits});
  }
  kiln::TweenCallback Noting(int who, int what) {
    return [this, who, what] { Note(who, what); };
  }

  Ease AnyEase() { return static_cast<Ease>(Int(0, 16)); }

  // Callbacks on a few of the slots; some of them act on the timeline themselves.
  void Listen(Tween t, int who) {
    if (Chance(2)) t.OnStart(Chance(2) ? Acting(who, kStart) : Noting(who, kStart));
    if (Chance(3)) t.OnPlay(Chance(2) ? Acting(who, kPlay) : Noting(who, kPlay));
    if (Chance(6)) t.OnUpdate(Noting(who, kUpdate));
    if (Chance(3)) t.OnStepComplete(Noting(who, kStep));
    if (Chance(2)) t.OnComplete(Noting(who, kComplete));
    if (Chance(2)) t.OnKill(Noting(who, kKill));
  }

  Tween MakeTween(bool nested) {
    const int who = next_++;
    values_.push_back(std::make_unique<float>(Random::Range(-5.0f, 5.0f)));
    float* v = values_.back().get();
    const float end = Random::Range(-10.0f, 10.0f);
    const float duration = Chance(8) ? 0.0f : Random::Range(0.001f, 2.0f);
    Tween t;
    if (Chance(6)) {
      // A vector tween: no fast path of its own, beside float tweens that have one.
      t = Tweening::To<kiln::Vector3>([v] { return kiln::Vector3{*v, 0, 0}; },
                                      [this, who, v](kiln::Vector3 x) {
                                        *v = x.x;
                                        Note(who, kWrite, x.x);
                                      },
                                      kiln::Vector3{end, 1, 2}, duration);
    } else {
      t = Tweening::To<float>([v] { return *v; },
                              [this, who, v](float x) {
                                *v = x;
                                Note(who, kWrite, x);
                              },
                              end, duration);
    }
    t.SetEase(AnyEase());
    if (Chance(2)) t.SetDelay(Chance(2) ? Random::Range(0.0f, 1.0f) : 0.0f);
    if (Chance(3)) {
      const int loops = nested ? Int(2, 4) : (Chance(3) ? -1 : Int(2, 4));
      t.SetLoops(loops, static_cast<LoopType>(Int(0, 3)));
    }
    if (Chance(5)) t.SetRelative();
    if (Chance(6)) t.From(Random::Range(-3.0f, 3.0f));
    if (!nested && Chance(6)) t.SetIgnoreTimeScale();
    if (Chance(5)) {
      kiln::GameObject* target = kiln::GameObject::Create("target");
      targets_.push_back(target);
      t.SetTarget(target);
    }
    if (Chance(4)) t.SetAutoKill(false);
    Listen(t, who);
    return t;
  }

  Sequence MakeSequence(int depth) {
    const int who = next_++;
    Sequence s = Tweening::NewSequence();
    const int elements = Int(0, 6);
    for (int i = 0; i < elements; ++i) {
      if (plain_) {
        switch (Int(0, 4)) {
          case 0: s.Join(MakeTween(true)); break;
          case 1: s.AppendCallback(Inserted(who)); break;
          case 2: s.InsertCallback(Random::Range(0.0f, 2.0f), Inserted(who)); break;
          default: s.Append(MakeTween(true)); break;
        }
        continue;
      }
      switch (Int(0, 7)) {
        case 0: s.AppendInterval(Random::Range(0.0f, 0.5f)); break;
        case 1: s.AppendCallback(Inserted(who)); break;
        case 2: s.InsertCallback(Random::Range(0.0f, 2.0f), Inserted(who)); break;
        case 3: s.Join(MakeTween(true)); break;
        case 4: s.Insert(Random::Range(0.0f, 1.5f), MakeTween(true)); break;
        case 5:
          if (depth < 2) {
            s.Append(MakeSequence(depth + 1));
            break;
          }
          [[fallthrough]];
        default: s.Append(MakeTween(true)); break;
      }
    }
    if (Chance(4)) s.SetEase(AnyEase());
    if (Chance(2)) s.SetDelay(Chance(2) ? Random::Range(0.0f, 0.7f) : 0.0f);
    if (!plain_ && Chance(3)) s.SetLoops(depth == 0 && Chance(3) ? -1 : Int(2, 4), static_cast<LoopType>(Int(0, 3)));
    if (depth == 0 && Chance(6)) s.SetIgnoreTimeScale();
    if (depth == 0 && Chance(5)) s.SetAutoKill(false);
    Listen(s, who);
    return s;
  }

  // A callback that notes itself and now and then acts on a root: an inserted one, or
  // one raised as a tween starts, before the start's frame has moved it.
  kiln::TweenCallback Acting(int who, int what) {
    const int action = Int(0, 14);
    const int on = Int(0, 8);
    return [this, who, what, action, on] {
      Note(who, what);
      if (roots_.empty()) return;
      Tween& t = roots_[static_cast<size_t>(on) % roots_.size()];
      switch (action) {
        case 0: t.Pause(); break;
        case 1: t.Kill(); break;
        case 2: t.Goto(0.25f); break;
        case 3: roots_.push_back(MakeTween(false)); break;
        case 4: t.OnUpdate(Noting(who, kUpdate)); break;
        case 5:
          if (!targets_.empty())
            if (kiln::GameObject* g = targets_[static_cast<size_t>(on) % targets_.size()].Get()) kiln::DestroyImmediate(g);
          break;
        default: break;
      }
    };
  }
  kiln::TweenCallback Inserted(int who) { return Acting(who, kInserted); }

  Tween MakeRoot(int depth) {
    Tween t = Chance(2) ? Tween(MakeSequence(depth)) : MakeTween(false);
    if (Chance(3)) t.SetId("group");
    return t;
  }

  // A control call between frames, on a root drawn at random.
  void Act() {
    const int action = Int(0, 14);
    const size_t on = static_cast<size_t>(Int(0, 1000)) % roots_.size();
    const float at = Random::Range(0.0f, 3.0f);
    const bool flag = Chance(2);
    Note(static_cast<int>(on), kAction, static_cast<float>(action));
    Tween& t = roots_[on];
    switch (action) {
      case 0: t.Pause(); break;
      case 1: t.Play(); break;
      case 2: t.Kill(flag); break;
      case 3: t.Complete(flag); break;
      case 4: t.Goto(at, flag); break;
      case 5: t.Restart(); break;
      case 6: t.PlayBackwards(); break;
      case 7: t.PlayForward(); break;
      case 8: roots_.push_back(MakeRoot(0)); break;
      case 9:
        if (!targets_.empty())
          if (kiln::GameObject* g = targets_[on % targets_.size()].Get()) kiln::DestroyImmediate(g);
        break;
      case 10: Note(static_cast<int>(on), kAction, t.Elapsed()); break;  // a query reads the times back
      case 11: t.OnUpdate(Noting(static_cast<int>(on), kUpdate)); break;
      case 12: Tweening::Kill("group", flag); break;
      case 13: flag ? Tweening::Pause("group") : Tweening::Play("group"); break;
      default: break;
    }
  }

  std::vector<Line>& trace_;
  std::vector<Tween> roots_;
  std::vector<std::unique_ptr<float>> values_;
  std::vector<kiln::Ref<kiln::GameObject>> targets_;
  double timeScale_ = 1;
  int next_ = 0;
  bool plain_;
};

std::vector<Line> RunTimeline(unsigned seed, bool fastPath, bool plain) {
  std::vector<Line> trace;
  kiln::Engine engine;
  kiln::detail::TweenManager::Current().SetFastPath(fastPath);
  Random::Seed(seed);
  Timeline(trace, plain).Run();
  return trace;
}

class TweenFastPath : public testing::TestWithParam<bool> {};

TEST_P(TweenFastPath, RandomTimelinesRunTheSameWithAndWithoutIt) {
  kiln::LogCapture log;  // the refusals and warnings the draws provoke stay out of the output
  constexpr unsigned kTimelines = 3000;
  const bool plain = GetParam();
  size_t lines = 0;
  for (unsigned seed = 1; seed <= kTimelines; ++seed) {
    const std::vector<Line> fast = RunTimeline(seed, true, plain);
    const std::vector<Line> general = RunTimeline(seed, false, plain);
    lines += general.size();
    if (fast == general) continue;
    size_t i = 0;
    while (i < fast.size() && i < general.size() && fast[i] == general[i]) ++i;
    FAIL() << "timeline " << seed << " parts at line " << i << " of " << general.size() << ": fast path "
           << (i < fast.size() ? Describe(fast[i]) : "ends") << ", general course "
           << (i < general.size() ? Describe(general[i]) : "ends");
  }
  // The timelines do something: a trace of writes and callbacks, not empty runs.
  EXPECT_GT(lines, kTimelines * 20);
}

INSTANTIATE_TEST_SUITE_P(Timelines, TweenFastPath, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Plain" : "Any"; });

}  // namespace
