#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/tween/Drivers.h"

namespace kiln::detail {
namespace {
std::vector<std::unique_ptr<TweenManager>>& Managers() {
  static std::vector<std::unique_ptr<TweenManager>> managers;
  return managers;
}

void FireKills(TweenNode& n) {
  n.ForEachChild([](TweenNode& c) { FireKills(c); });
  if (n.onKill) GuardedCall("[Tweening] OnKill", n.onKill);
}

void MarkKilled(TweenNode& n) {
  n.killed = true;
  n.ForEachChild([](TweenNode& c) { MarkKilled(c); });
}

int KindIndex(TweenNode::Kind k) { return k == TweenNode::Kind::Sequence ? 1 : 0; }
}  // namespace

TweenManager::TweenManager(Engine& engine) : engine_(&engine) {
  hook_ = engine.AddPhaseHook(FramePhase::Tweens, [this] { Update(engine_->deltaTime, engine_->unscaledDeltaTime); });
  roots_.reserve(capacity_[0] + capacity_[1]);
}

TweenManager::~TweenManager() {
  shuttingDown_ = true;
  roots_.clear();
}

TweenManager& TweenManager::Current() {
  Engine& engine = Engine::Current();
  auto& managers = Managers();
  // A manager whose hook has gone belongs to an engine that no longer exists, even if
  // a new engine happens to sit at the same address; its tweens go with it.
  std::erase_if(managers, [](const auto& m) { return !m->hook_.Active(); });
  for (auto& m : managers)
    if (m->engine_ == &engine) return *m;
  managers.push_back(std::make_unique<TweenManager>(engine));
  return *managers.back();
}

void TweenManager::NodeCreated(TweenNode::Kind kind) {
  if (kind == TweenNode::Kind::Callback) return;
  int i = KindIndex(kind);
  if (++live_[i] > capacity_[i] && !warned_[i]) {
    warned_[i] = true;
    Log::Warning(std::string("[Tweening] more ") + (i ? "sequences" : "tweens") + " than the capacity of " +
                 std::to_string(capacity_[i]) + " are alive; the capacity grows");
  }
}

void TweenManager::NodeDestroyed(TweenNode::Kind kind) {
  if (kind == TweenNode::Kind::Callback) return;
  --live_[KindIndex(kind)];
}

void TweenManager::SetCapacity(size_t tweeners, size_t sequences) {
  capacity_[0] = tweeners;
  capacity_[1] = sequences;
  warned_[0] = warned_[1] = false;
  roots_.reserve(tweeners + sequences);
}

size_t TweenManager::ActiveRoots() const {
  return static_cast<size_t>(
      std::count_if(roots_.begin(), roots_.end(), [](const auto& n) { return !n->killed && !n->parent; }));
}

void TweenManager::Register(const std::shared_ptr<TweenNode>& node) { roots_.push_back(node); }

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
  // Roots made during this update (by callbacks) sit past `n` and first move next frame.
  // Roots resumed by a callback during this update wait for the next one as well.
  ++updateSerial_;
  updating_ = true;
  const size_t n = roots_.size();
  for (size_t i = 0; i < n; ++i) {
    // Nodes are only destroyed by the compaction below, so a plain pointer holds.
    TweenNode* node = roots_[i].get();
    if (node->killed || node->parent || !node->playing || node->completing) continue;
    if (node->heldUntilAfter == updateSerial_) continue;
    if (node->TargetDead()) {
      DoKill(*node, false);  // the target is gone: the tween ends quietly
      continue;
    }
    const double dt = node->ignoreTimeScale ? unscaledDelta : scaledDelta;
    if (node->kind == TweenNode::Kind::Tweener) {
      auto& t = static_cast<TweenerNode&>(*node);
      if (t.StepsQuietly(t.u + dt)) {
        StepQuietly(t, t.u + dt);
        continue;
      }
    } else if (node->kind == TweenNode::Kind::Sequence) {
      auto& s = static_cast<SequenceNode&>(*node);
      if (s.started && !s.complete && !s.backwards && s.u >= s.delay) {
        StepSequence(s, dt);
        continue;
      }
    }
    Advance(*node, dt);
  }
  updating_ = false;
  // Only when a root was killed or put into a sequence since the last time.
  if (rootsLeft_) {
    rootsLeft_ = false;
    std::erase_if(roots_, [](const auto& r) { return r->killed || r->parent; });
  }
}

void TweenManager::Resume(TweenNode& n) {
  if (!n.playing && updating_) n.heldUntilAfter = updateSerial_;
  n.playing = true;
}

// Inline: the two steps below are the frame of nearly every root.
[[gnu::always_inline]] void TweenManager::StepQuietly(TweenerNode& n, double target) {
  // The same frame as Advance gives it, without the search for points to reach.
  n.updatedOnce = true;
  n.locked = true;
  const unsigned epoch = n.epoch;
  TweenNode* outer = stepping_;
  stepping_ = &n;
  n.StepQuietly(target, epoch);
  stepping_ = outer;
  if (n.killed) return;
  if (n.epoch == epoch && n.backwards && n.u <= n.delay) n.playing = false;  // back at the start
  if (n.complete && !n.completing) Finish(n);
}

[[gnu::always_inline]] void TweenManager::StepSequence(SequenceNode& n, double dt) {
  // Advance for a started sequence moving forwards past its delay and short of its end:
  // it has no point of its own to land on, its GoTo sees to what is inside it.
  n.updatedOnce = true;
  n.locked = true;
  double target = n.u + dt;
  if (!n.Endless()) target = std::min(target, n.Total());
  Pass pass{&n, n.epoch, true};
  TweenNode* outer = stepping_;
  stepping_ = &n;
  if (!n.StepQuietly(target, pass)) n.GoTo(target, pass);
  stepping_ = outer;
  if (n.killed) return;
  if (!pass.Interrupted() && n.backwards && n.u <= n.delay) n.playing = false;  // back at the start
  if (n.complete && !n.completing) Finish(n);
}

void TweenManager::Advance(TweenNode& n, double dt) {
  if (n.complete && !n.backwards) return;
  if (!n.started && n.Endless() && n.duration <= 0 && !n.speedBased) {
    Log::Warning("[Tweening] endless loops of a tween that takes no time are refused; it plays once");
    n.loops = 1;
  }
  n.updatedOnce = true;
  n.locked = true;
  double target;
  if (n.backwards) {
    if (!n.started || n.u <= n.delay) {
      n.playing = false;
      return;
    }
    target = n.u - dt;
    if (target < n.delay + kReachSlack) target = n.delay;
  } else {
    target = n.u + dt;
    // A point just past the target counts as reached (sequences see to their own). A
    // started tweener short of the end of its first loop has no such point near.
    const bool clear = n.kind == TweenNode::Kind::Tweener && target >= n.delay &&
                       (target + kReachSlack) - n.delay < n.duration;
    if (!clear && (n.kind != TweenNode::Kind::Sequence || n.u < n.delay)) {
      double e = n.NextEvent(target, target + kReachSlack);
      if (e != kForever) target = e;
    }
    if (!n.Endless() && !(n.speedBased && !n.started)) target = std::min(target, n.Total());
  }
  Pass pass{&n, n.epoch, true};
  TweenNode* outer = stepping_;
  stepping_ = &n;
  if (n.kind == TweenNode::Kind::Tweener) static_cast<TweenerNode&>(n).GoTo(target, pass);
  else if (n.kind == TweenNode::Kind::Sequence) static_cast<SequenceNode&>(n).GoTo(target, pass);
  else n.GoTo(target, pass);
  stepping_ = outer;
  if (n.killed) return;
  if (!pass.Interrupted() && n.backwards && n.u <= n.delay) n.playing = false;  // back at the start
  if (n.complete && !n.completing) Finish(n);
}

void TweenManager::Finish(TweenNode& n) {
  if (!n.killed && (n.autoKill || n.killRequested)) DoKill(n, n.killRequested);
}

void TweenManager::DoKill(TweenNode& n, bool explicitKill) {
  if (n.killed) return;
  MarkKilled(n);
  rootsLeft_ = true;
  ++n.epoch;
  // Nested tweens hear of the kill first, then the root. The automatic kill after a
  // normal end raises nothing: the tween completed, it was not cut short.
  if (explicitKill && !shuttingDown_) FireKills(n);
}

bool TweenManager::RefuseNested(const TweenNode& n, const char* operation) const {
  if (!n.parent) return false;
  Log::Warning(std::string("[Tweening] ") + operation + " on a tween inside a sequence is ignored; its sequence drives it");
  return true;
}

void TweenManager::Play(TweenNode& n) {
  if (n.killed || n.completing || RefuseNested(n, "Play")) return;
  Resume(n);
}

void TweenManager::Pause(TweenNode& n) {
  if (n.killed || n.completing || RefuseNested(n, "Pause")) return;
  if (!n.playing) return;
  n.playing = false;
  ++n.epoch;
}

void TweenManager::PlayForward(TweenNode& n) {
  if (n.killed || n.completing || RefuseNested(n, "PlayForward")) return;
  if (n.backwards) {
    n.backwards = false;
    ++n.epoch;
  }
  Resume(n);
}

void TweenManager::PlayBackwards(TweenNode& n) {
  if (n.killed || n.completing || RefuseNested(n, "PlayBackwards")) return;
  if (!n.backwards) {
    n.backwards = true;
    ++n.epoch;
  }
  n.complete = false;
  Resume(n);
}

void TweenManager::Restart(TweenNode& n) {
  if (n.killed || n.completing || RefuseNested(n, "Restart")) return;
  ++n.epoch;
  if (n.started) {
    n.Rewind();
  }
  n.u = 0;
  n.complete = false;
  n.backwards = false;
  Resume(n);
}

void TweenManager::Goto(TweenNode& n, double position, bool andPlay) {
  if (n.killed || n.completing || RefuseNested(n, "Goto")) return;
  ++n.epoch;
  n.locked = true;
  double local = n.delay + std::max(position, 0.0);
  if (!n.Endless()) local = std::min(local, n.Total());
  if (local < n.u && n.started) {
    n.Rewind();
    n.u = 0;
  }
  Pass pass{&n, n.epoch, false};
  busy_.push_back(&n);
  n.GoTo(local, pass);
  busy_.erase(std::find(busy_.begin(), busy_.end(), &n));
  if (n.killed) return;
  n.playing = andPlay;
  if (n.complete) Finish(n);
}

void TweenManager::Complete(TweenNode& n, bool withCallbacks) {
  if (n.killed || n.completing || RefuseNested(n, "Complete")) return;
  if (n.Endless()) return;  // endless loops have no end to jump to
  if (n.complete && !n.backwards) return;
  n.completing = true;
  n.locked = true;
  ++n.epoch;
  Pass pass{&n, n.epoch, withCallbacks};
  busy_.push_back(&n);
  if (n.backwards) {
    // Playing backwards, the end of the way is the start.
    if (n.started && n.u > n.delay) n.GoTo(n.delay, pass);
    n.playing = false;
  } else {
    n.GoTo(kForever, pass);
  }
  busy_.erase(std::find(busy_.begin(), busy_.end(), &n));
  n.completing = false;
  if (n.killed) return;
  if (n.complete) Finish(n);
}

void TweenManager::Kill(TweenNode& n, bool complete, bool withCallbacks) {
  if (n.killed || RefuseNested(n, "Kill")) return;
  if (complete) {
    n.killRequested = true;
    if (n.completing) return;  // the completion under way ends in the kill
    Complete(n, withCallbacks);
    if (n.killed) return;
  }
  DoKill(n, true);
}

void TweenManager::KillAll() {
  std::vector<std::shared_ptr<TweenNode>> all;
  for (auto& r : roots_)
    if (!r->killed && !r->parent) all.push_back(r);
  for (auto& r : all) DoKill(*r, true);
}

std::vector<std::shared_ptr<TweenNode>> TweenManager::Matching(
    const std::function<bool(const TweenNode&)>& match) const {
  std::vector<std::shared_ptr<TweenNode>> out;
  for (auto& r : roots_) {
    if (r->killed || r->parent || r.get() == stepping_) continue;
    if (std::find(busy_.begin(), busy_.end(), r.get()) != busy_.end()) continue;
    if (match(*r)) out.push_back(r);
  }
  return out;
}

}  // namespace kiln::detail
