#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cmath>

#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/tween/Drivers.h"
#include "engine/tween/TweenManager.h"

namespace kiln::detail {
namespace {
// A frame never needs more steps than this; more means a fault, not a timeline.
constexpr int kMaxSteps = 100000;
}  // namespace


TweenNode::TweenNode(Kind k, TweenManager* m) : kind(k), manager(m) {
  if (manager) manager->NodeCreated(kind);
}

TweenNode::~TweenNode() {
  if (manager && !killed) manager->NodeGone(kind);  // a kill has counted it already
}

int TweenNode::LoopIndex(double pos) const {
  if (loops == 1 || duration <= 0 || pos <= 0) return 0;
  double k = std::floor(pos / duration);
  if (!Endless() && k >= loops) k = loops - 1;
  return k > 2e9 ? 2000000000 : static_cast<int>(k);
}

void TweenNode::Fire(const TweenCallback& callback, const Pass& pass, const char* what) const {
  if (!callback || !pass.fire) return;
  GuardedCall(what, callback);
}

void TweenNode::FireComplete(const Pass& pass) {
  // The root's own completion is raised even by a silent jump: it is what the jump is for.
  if (!onComplete || (!pass.fire && pass.root != this)) return;
  GuardedCall("[Tweening] OnComplete", onComplete);
}

bool TweenNode::FireStart(const Pass& pass) {
  FireExtra(&Extras::onStart, pass, "[Tweening] OnStart");
  if (pass.Interrupted()) return false;
  if (!playFired) {
    playFired = true;
    FireExtra(&Extras::onPlay, pass, "[Tweening] OnPlay");
    if (pass.Interrupted()) return false;
  }
  return true;
}

void TweenNode::LengthChanged() {
  for (TweenNode* n = this; n->parent; n = n->parent) n->parent->Grow(n->startInParent + n->Total());
}

// ---------------------------------------------------------------------------------
TweenerNode::TweenerNode(TweenManager* m, std::unique_ptr<ValueDriver> d)
    : TweenNode(Kind::Tweener, m) {
  ownedDriver = std::move(d);
  driver = ownedDriver.get();
  if (driver && typeid(*driver) == typeid(LerpDriver<float>)) floatLerp = static_cast<LerpDriver<float>*>(driver);
  if (driver && driver->WantsLinearEase()) ease = Ease::Linear;
}

void TweenerNode::ApplyAt(double pos) {
  if (!driver || TargetDead()) return;
  int k = 0;
  double r = 1;
  if (duration > 0 && (Endless() || pos < FullDuration())) {
    const double at = std::max(pos, 0.0);
    double f = at / duration;
    double whole = f < 1 ? 0.0 : std::floor(f);  // f >= 0: the first loop needs no floor
    k = whole > 2e9 ? 2000000000 : static_cast<int>(whole);
    // Inside the first loop, the progress every frame of a running tween writes.
    r = f < 1 ? FirstLoopProgress(at, duration) : f - whole;
  } else if (duration > 0) {
    k = loops - 1;
  }
  bool back = loopType == LoopType::Yoyo && k % 2 == 1;
  double t = back ? 1 - r : r;
  const float eased = static_cast<float>(ease::EvaluatePrecise(ease, t));
  const int loop = loopType == LoopType::Incremental ? k : 0;
  if (floatLerp) floatLerp->LerpDriver<float>::Apply(eased, loop, events);
  else driver->Apply(eased, loop, events);
}

bool TweenerNode::RaiseUpdate(Pass& pass) {
  if (!events.empty()) {
    std::vector<TweenCallback> due;
    due.swap(events);
    for (auto& e : due) {
      Fire(e, pass, "[Tweening] tween callback");
      if (pass.Interrupted()) return false;
    }
  }
  Fire(onUpdate, pass, "[Tweening] OnUpdate");
  return !pass.Interrupted();
}

bool TweenerNode::PlainStep(double local) {
  if (!floatLerp || onUpdate || !events.empty() || !(local >= u) || !(local >= delay) || TargetDead()) return false;
  const double pos = local - delay;
  if (!(pos < duration)) return false;
  const double f = FirstLoopProgress(pos, duration);
  if (!(f < 1)) return false;
  u = local;
  floatLerp->LerpDriver<float>::Apply(static_cast<float>(ease::EvaluatePrecise(ease, f)), 0, events);
  return true;
}

bool TweenerNode::EndStep(double local, Pass& pass) {
  if (loops != 1 || !floatLerp || onUpdate || !events.empty() || complete || !(local >= u) || !(u >= delay) ||
      !(duration > 0) || TargetDead())
    return false;
  local = std::min(local, Total());
  const double pos = local - delay;
  if (!(pos >= duration) || !(u - delay < duration)) return false;
  u = local;
  // The curve at the end of the way is exactly 1, which writes the end value.
  floatLerp->LerpDriver<float>::Apply(1.0f, 0, events);
  if (pass.Interrupted()) return true;
  FireExtra(&Extras::onStepComplete, pass, "[Tweening] OnStepComplete");
  if (pass.Interrupted() || complete) return true;
  complete = true;
  FireComplete(pass);
  return true;
}

void TweenerNode::GoTo(double local, Pass& pass) {
  if (started && (PlainStep(local) || EndStep(local, pass))) return;
  const double old = u;
  const bool forward = local >= old;
  if (local < delay) {
    u = local;
    if (started && !forward) ApplyAt(0);  // running back into the delay shows the start
    return;
  }
  if (!started) {
    started = true;
    if (driver && !TargetDead()) driver->Start();
    if (speedBased && driver) {
      double speed = duration;
      duration = speed > 0 ? driver->Distance() / speed : 0;
    }
    u = std::max(old, delay);
    if (!FireStart(pass)) return;
    if (PlainStep(local)) return;  // moving on from the start: local >= u means forwards
  }
  if (!Endless()) local = std::min(local, Total());
  u = local;
  const double pos = local - delay;
  // Inside the first loop no end is passed, nor by a tween of one loop, whose only end
  // the write itself reaches.
  if (forward && pos >= duration && (Endless() || loops > 1)) PassLoopEnds(old - delay, pos);
  ApplyAt(pos);
  // With nothing to raise, only what the write itself did to the root can stop the step.
  if (onUpdate || !events.empty() ? !RaiseUpdate(pass) : pass.Interrupted()) return;
  if (forward) {
    if (duration > 0) {
      const double oldPos = old - delay;
      double m = pos < duration ? kForever : oldPos < 0 ? 1 : std::floor(oldPos / duration) + 1;
      for (; m * duration <= pos && (Endless() || m <= loops); m += 1) {
        FireExtra(&Extras::onStepComplete, pass, "[Tweening] OnStepComplete");
        if (pass.Interrupted()) return;
      }
    } else if (!complete) {
      FireExtra(&Extras::onStepComplete, pass, "[Tweening] OnStepComplete");
      if (pass.Interrupted()) return;
    }
    if (!Endless() && pos >= FullDuration() && !complete) {
      complete = true;
      FireComplete(pass);
    }
  } else if (complete && pos < FullDuration()) {
    complete = false;
  }
}

void TweenerNode::PassLoopEnds(double oldPos, double pos) {
  if (!driver || duration <= 0 || TargetDead()) return;
  if (pos < duration) return;  // still inside the first loop
  double m = oldPos < 0 ? 1 : std::floor(oldPos / duration) + 1;
  for (; m * duration <= pos && (Endless() || m < loops); m += 1) {
    const bool yoyo = loopType == LoopType::Yoyo;
    const bool endedForwards = !yoyo || std::fmod(m - 1, 2.0) == 0;
    if (endedForwards) driver->LoopEnded(events);
    if (!yoyo || !endedForwards) driver->Rewound();  // the next loop walks the way from its start
  }
}

double TweenerNode::NextEvent(double a, double b) const {
  if (b <= a) return kForever;
  if (a < 0 && b >= 0) return 0;
  if (a < delay && b >= delay) return delay;
  if (a < delay || duration <= 0) return kForever;
  if (b - delay < duration) return kForever;  // still inside the first loop
  double m = std::floor((a - delay) / duration) + 1;
  if (!Endless() && m > loops) return kForever;
  double e = delay + m * duration;
  return e <= b ? e : kForever;
}

void TweenerNode::Rewind() {
  if (started) {
    ApplyAt(0);
    if (driver) driver->Rewound();  // after the write, so the way is reported again from its start
    events.clear();
  }
  u = -1;
  complete = false;
}

// ---------------------------------------------------------------------------------
CallbackNode::CallbackNode(TweenManager* m, TweenCallback&& c) : TweenNode(Kind::Callback, m), call(std::move(c)) {
  u = -1;
}

// ---------------------------------------------------------------------------------
SequenceNode::SequenceNode(TweenManager* m) : TweenNode(Kind::Sequence, m) { ease = Ease::Linear; }

void SequenceNode::ForEachChild(const std::function<void(TweenNode&)>& fn) {
  for (auto& c : children) fn(*c);
}

bool SequenceNode::CanChangeLayout(const char* operation) const {
  if (killed) return false;
  if (Locked()) {
    Log::Error(std::string("[Tweening] ") + operation + " refused: the sequence has already started");
    return false;
  }
  return true;
}

bool SequenceNode::Accepts(const NodeRef<TweenNode>& child, const char* operation) const {
  if (!CanChangeLayout(operation)) return false;
  auto refuse = [&](const char* why) {
    Log::Error(std::string("[Tweening] ") + operation + " refused: " + why);
    return false;
  };
  if (!child || child->killed) return refuse("the tween is not active");
  for (const TweenNode* n = this; n; n = n->parent)
    if (n == child.get()) return refuse("a sequence cannot hold itself");
  if (child->parent) return refuse("the tween is already in a sequence");
  if (child->updatedOnce || child->started || child->locked) return refuse("the tween is already playing on its own");
  if (child->Endless()) return refuse("a tween with endless loops never ends inside a sequence");
  if (child->speedBased) return refuse("a speed-based tween has no length until it starts");
  return true;
}

bool SequenceNode::Place(NodeRef<TweenNode> child, double at, const char* operation) {
  // The usual case: a sequence being built on its own, before it has moved, takes a tween
  // that has never moved or been nested either. Every test of Accepts passes, and neither
  // root has a record to drop: a record is only taken of a root a frame has moved, which
  // locks it.
  const TweenNode* c = child.get();
  const bool usual = c && !parent && !locked && !killed && c != this && !c->parent && !c->killed &&
                     !c->updatedOnce && !c->started && !c->locked && !c->Endless() && !c->speedBased;
  if (!usual) {
    if (!Accepts(child, operation)) return false;
    if (manager) {
      manager->Changed(*child);
      manager->Changed(*this);
    }
  }
  child->parent = this;
  if (child->manager) child->manager->RootLeft(*child);
  child->startInParent = at;
  child->u = -1;
  if (children.empty()) children.reserve(4);  // most sequences hold a few elements: one block for them
  const double end = at + child->Total();
  children.push_back(std::move(child));
  Grow(end);
  return true;
}

void SequenceNode::Grow(double end) {
  if (end > duration) {
    duration = end;
    if (parent) LengthChanged();
  }
}

void SequenceNode::ShiftAll(double by) {
  for (auto& c : children) c->startInParent += by;
  duration += by;
  joinPoint += by;
  LengthChanged();
}

double SequenceNode::Q(double pos) const {
  if (duration <= 0) return 0;
  return QInLoop(LoopIndex(pos), pos);
}

double SequenceNode::ChildrenNextEvent(double qa, double qb) const {
  double best = kForever;
  for (const auto& c : children) {
    double s = c->startInParent;
    if (s > qb || s + c->Total() <= qa || s >= best) continue;
    double e = ElementNextEvent(*c, qa - s, qb - s);
    if (e != kForever) best = std::min(best, s + e);
  }
  return best;
}

double SequenceNode::NextBoundary(double a, double b) const {
  if (duration <= 0 || b <= a) return kForever;
  for (int k = LoopIndex(a);; ++k) {
    if (!Endless() && k >= loops) break;
    double ls = k * duration, le = ls + duration;
    if (ls > b) break;
    double segA = std::max(a, ls), segB = std::min(b, le);
    if (InternalForward(k) && segB > segA) {
      double qa = QInLoop(k, segA), qb = QInLoop(k, segB);
      double e = ChildrenNextEvent(qa, qb);
      if (e <= qb) return ls + PosOfQ(ease, duration, e);
    }
    if (le > a && le <= b) return le;
  }
  return kForever;
}

double SequenceNode::NextEvent(double a, double b) const {
  if (b <= a) return kForever;
  if (a < 0 && b >= 0) return 0;
  if (a < delay && b >= delay) return delay;
  if (a < delay) return kForever;
  double e = NextBoundary(a - delay, b - delay);
  return e == kForever ? kForever : delay + e;
}

void SequenceNode::Drive(double q, bool forward, Pass& pass) {
  const size_t n = children.size();
  for (size_t i = 0; i < n; ++i) {
    if (pass.Interrupted()) return;
    DriveChild(*children[forward ? i : n - 1 - i], q, forward, pass);
  }
}

void SequenceNode::DriveChild(TweenNode& c, double q, bool forward, Pass& pass) {
  // Forwards, a point within kSameTime ahead of q counts as reached.
  const double start = c.startInParent;
  if (c.kind == Kind::Callback) {
    if (forward) {
      if (c.u < 0 && q >= start - kSameTime) {
        c.u = 0;
        Fire(static_cast<CallbackNode&>(c).call, pass, "[Tweening] sequence callback");
      }
    } else if (c.u >= 0 && (q < start - kSameTime || (start <= 0 && q <= 0))) {
      c.u = -1;  // passed backwards: raised again when the playhead comes forwards over it
    }
    return;
  }
  const double total = c.Total();
  // A tweener's own step is called directly, without the virtual call.
  auto go = [&](double local) {
    if (c.kind == Kind::Tweener) static_cast<TweenerNode&>(c).TweenerNode::GoTo(local, pass);
    else c.GoTo(local, pass);
  };
  if (c.u < 0) {  // not reached yet
    if (forward && q >= start - kSameTime) go(ReachedLocal(q - start, total));
    return;
  }
  const double local = forward ? ReachedLocal(q - start, total) : std::clamp(q - start, 0.0, total);
  if (local != c.u) go(local);
}

void SequenceNode::RewindChildren() {
  for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->Rewind();
}

void SequenceNode::Rewind() {
  RewindChildren();
  rewound = true;
  u = -1;
  complete = false;
}

void SequenceNode::MoveTo(double from, double to, Pass& pass) {
  if (duration <= 0) {
    Drive(0, true, pass);
    return;
  }
  const int kFrom = LoopIndex(from), kTo = LoopIndex(to);
  if (to >= from) {
    for (int k = kFrom; k < kTo; ++k) {
      Drive(InternalForward(k) ? duration : 0, InternalForward(k), pass);
      if (pass.Interrupted()) return;
      FireExtra(&Extras::onStepComplete, pass, "[Tweening] OnStepComplete");
      if (pass.Interrupted()) return;
      if (loopType != LoopType::Yoyo) {
        RewindChildren();
        Drive(0, true, pass);
        if (pass.Interrupted()) return;
      }
    }
    Drive(Q(to), InternalForward(kTo), pass);
  } else {
    for (int k = kFrom; k > kTo; --k) {
      Drive(InternalForward(k) ? 0 : duration, !InternalForward(k), pass);
      if (pass.Interrupted()) return;
      if (loopType != LoopType::Yoyo) {
        // Going back over a restart: the previous loop stands as it ended.
        Pass silent{pass.root, pass.epoch, false};
        Drive(duration, true, silent);
      }
    }
    Drive(Q(to), !InternalForward(kTo), pass);
  }
}

void SequenceNode::GoTo(double local, Pass& pass) {
  const double old = u;
  const bool forward = local >= old;
  if (!Endless()) local = std::min(local, Total());
  if (local < delay && !started) {
    u = local;
    return;
  }
  // Reached for the first time, or again after a restart: what sits at time 0 happens
  // before anything later.
  const bool entering = forward && (!started || rewound || old < delay);
  if (!started) {
    started = true;
    u = std::max(old, delay);
    if (!FireStart(pass)) return;
  }
  double to = std::max(local - delay, 0.0);
  if (entering) {
    rewound = false;
    Drive(Q(0), true, pass);
    if (pass.Interrupted()) return;
    u = std::max(old, delay);
  }
  if (forward) {
    double cur = std::max(old - delay, 0.0);
    int steps = 0;
    // A root lands on a point it falls a hair short of (see the manager's update).
    const double slack = this == pass.root ? kReachSlack : 0;
    while (cur < to) {
      double next = NextBoundary(cur, to + slack);
      if (next > to && next != kForever) {
        to = std::min(next, FullDuration());
        local = delay + to;
      }
      double step = next >= to ? to : std::min(std::max(next, cur) + kStepPast, to);
      MoveTo(cur, step, pass);
      cur = step;
      u = delay + cur;  // a callback that stopped the root leaves it here
      if (pass.Interrupted()) return;
      if (++steps > kMaxSteps) {
        Log::Error("[Tweening] a sequence needed too many steps in one frame; it jumps to its target");
        MoveTo(cur, to, pass);
        if (pass.Interrupted()) return;
        break;
      }
    }
  } else {
    MoveTo(std::max(old - delay, 0.0), to, pass);
    if (pass.Interrupted()) return;
  }
  EndMove(local, to, forward, pass);
}

void SequenceNode::EndMove(double local, double to, bool forward, Pass& pass) {
  u = local;
  Fire(onUpdate, pass, "[Tweening] OnUpdate");
  if (pass.Interrupted()) return;
  if (forward && !Endless() && to >= FullDuration() && !complete) {
    FireExtra(&Extras::onStepComplete, pass, "[Tweening] OnStepComplete");
    if (pass.Interrupted()) return;
    complete = true;
    FireComplete(pass);
  } else if (!forward && complete && to < FullDuration()) {
    complete = false;
  }
}

}  // namespace kiln::detail
