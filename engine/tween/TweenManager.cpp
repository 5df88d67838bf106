#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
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

// Only sequences hold elements: a plain test of the kind, no call per node.
void FireKills(TweenNode& n) {
  if (n.kind == TweenNode::Kind::Sequence)
    for (auto& c : static_cast<SequenceNode&>(n).children) FireKills(*c);
  if (n.extras && n.extras->onKill) GuardedCall("[Tweening] OnKill", n.extras->onKill);
}

// One node of MarkKilled: true when it has an OnKill to raise.
bool MarkOneKilled(TweenNode& n) {
  if (!n.killed && n.manager) n.manager->NodeGone(n.kind);  // no longer alive, though kept until compacted
  n.killed = true;
  return n.extras && n.extras->onKill;
}

// True when `n` or anything inside it has an OnKill to raise. A killed node's callbacks
// can no longer be set (its handles are dead), so the answer holds until FireKills. The
// elements of a sequence are marked in its loop; only a nested sequence takes a call.
bool MarkKilled(TweenNode& n) {
  bool hasKills = MarkOneKilled(n);
  if (n.kind == TweenNode::Kind::Sequence)
    for (auto& c : static_cast<SequenceNode&>(n).children)
      hasKills |= c->kind == TweenNode::Kind::Sequence ? MarkKilled(*c) : MarkOneKilled(*c);
  return hasKills;
}

// Fetches the line at `p` early, or, when `p` is null, the line at `fallback`, which is
// near already. A prefetch of an address with nothing behind it is not free: on some
// processors every one walks the page tables, for longer than the frame of a quiet tween
// takes, and a root without a driver (a new one, a lone tween's second element) has
// none. The choice is a conditional move, so mixed roots cost no branch.
[[gnu::always_inline]] inline void PrefetchOr(const void* p, const void* fallback) {
  __builtin_prefetch(p ? p : fallback);
}

// Where a frame moving root `n` forwards by `dt` ends: a point just past it counts as
// reached (sequences see to their own), and the root's end bounds it. A started tweener
// short of the end of its first loop has no such point near.
double ForwardTarget(const TweenNode& n, double dt) {
  double target = n.u + dt;
  const bool clear = n.kind == TweenNode::Kind::Tweener && target >= n.delay &&
                     (target + kReachSlack) - n.delay < n.duration;
  if (!clear && (n.kind != TweenNode::Kind::Sequence || n.u < n.delay)) {
    const double e = SequenceNode::ElementNextEvent(n, target, target + kReachSlack);
    if (e != kForever) target = e;
  }
  if (!n.Endless() && !(n.speedBased && !n.started)) target = std::min(target, n.Total());
  return target;
}

// For a test that holds up to some point and fails from there on, as tests made of sums
// and quotients that only grow with x do: a bound b with holds(x) for every x in
// [from, b) (from >= 0), either the least x >= from at which `holds` is false or a few
// doubles short of it. It turns such a test into one comparison. The point usually lies
// within a few doubles of `near`, so a point a little short of `near` where the test
// holds is taken at once: the few doubles it leaves out only send a frame that would end
// among them, which none in practice does, to the general course. Otherwise the point is
// found exactly: the doubles >= 0 are in the order of their bits, so by halving over the
// bits, after a gallop out from `near`.
template <class Holds>
double HoldingBound(double from, double near, const Holds& holds) {
  if (!(from > 0)) from = 0;  // -0 too: its bits do not sort with the rest
  constexpr std::uint64_t kShortOfNear = 8;
  if (near > from && near < std::numeric_limits<double>::infinity()) {
    const double shortOf = std::bit_cast<double>(std::bit_cast<std::uint64_t>(near) - kShortOfNear);
    if (shortOf > from && holds(shortOf)) return shortOf;
  }
  if (!holds(from)) return from;
  const double end = std::numeric_limits<double>::infinity();
  if (holds(end)) return end;  // x < end leaves out only the infinite time itself
  auto lo = std::bit_cast<std::uint64_t>(from), hi = std::bit_cast<std::uint64_t>(end);  // holds at lo, not at hi
  if (near > from && near < end) {
    const auto g = std::bit_cast<std::uint64_t>(near);
    const bool up = holds(near);
    (up ? lo : hi) = g;  // from < near < end: g lies between lo and hi
    for (std::uint64_t step = 1;; step *= 2) {
      const std::uint64_t t = up ? g + step : g - step;  // a wrap below 0 lands above hi
      if (t <= lo || t >= hi) break;
      const bool h = holds(std::bit_cast<double>(t));
      (h ? lo : hi) = t;
      if (h != up) break;  // crossed over
    }
  }
  while (hi - lo > 1) {
    const std::uint64_t mid = lo + (hi - lo) / 2;
    if (holds(std::bit_cast<double>(mid))) lo = mid;
    else hi = mid;
  }
  return std::bit_cast<double>(hi);
}
}  // namespace

TweenManager::TweenManager(Engine& engine) : engine_(&engine) {
  hook_ = engine.AddPhaseHook(FramePhase::Tweens, [this] { Update(engine_->deltaTime, engine_->unscaledDeltaTime); });
  roots_.reserve(capacity_[0] + capacity_[1]);
  records_.reserve(capacity_[0] + capacity_[1]);
  childRecords_.emplace_back();  // the blank one a record without elements points to
}

TweenManager::~TweenManager() {
  if (only_ == this) only_ = nullptr;
  shuttingDown_ = true;
  roots_.clear();
}

TweenManager& TweenManager::Current() {
  Engine& engine = Engine::Current();
  // The usual case, asked by every tween made: one manager, the current engine's. The
  // search below would keep it and drop nothing.
  if (TweenManager* only = only_; only && only->engine_ == &engine && only->hook_.Active()) return *only;
  auto& managers = Managers();
  // A manager whose hook has gone belongs to an engine that no longer exists, even if
  // a new engine happens to sit at the same address; its tweens go with it.
  std::erase_if(managers, [](const auto& m) { return !m->hook_.Active(); });
  TweenManager* found = nullptr;
  for (auto& m : managers)
    if (m->engine_ == &engine) {
      found = m.get();
      break;
    }
  if (!found) {
    managers.push_back(std::make_unique<TweenManager>(engine));
    found = managers.back().get();
  }
  only_ = managers.size() == 1 ? found : nullptr;
  return *found;
}

void TweenManager::WarnCapacity(int i) {
  warned_[i] = true;
  Log::Warning(std::string("[Tweening] more ") + (i ? "sequences" : "tweens") + " than the capacity of " +
               std::to_string(capacity_[i]) + " are alive; the capacity grows");
}

void TweenManager::SetCapacity(size_t tweeners, size_t sequences) {
  capacity_[0] = tweeners;
  capacity_[1] = sequences;
  warned_[0] = warned_[1] = false;
  roots_.reserve(tweeners + sequences);
  records_.reserve(tweeners + sequences);
}

size_t TweenManager::ActiveRoots() const {
  return static_cast<size_t>(
      std::count_if(roots_.begin(), roots_.end(), [](const auto& n) { return n && !n->killed && !n->parent; }));
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
  // Roots made during this update (by callbacks) sit past `n` and first move next frame.
  // Roots resumed by a callback during this update wait for the next one as well.
  ++updateSerial_;
  updating_ = true;
  const size_t n = roots_.size();
  updateEnd_ = n;
  // Indexed by a record's ignoreTimeScale, converted once for every root.
  const double deltas[2] = {scaledDelta, unscaledDelta};
  // A quiet frame leaves its root as the one being moved (the next root replaces it);
  // the general course and the end of the update put back what was there.
  TweenNode* const outer = stepping_;
  constexpr size_t kNone = ~size_t{0};
  size_t before = kNone;  // the last root visited that stays in the list
  for (size_t i = firstRoot_; i < n;) {
    // Read first: the step may make roots, and records_ move.
    const size_t next = records_[i].next;
    // Tweens that end are replaced all the time, so the drivers of neighbouring roots lie
    // scattered over the pool: a few roots ahead, the driver's line is fetched early, or
    // for a sequence those of its first two elements (half the tweens of a scene sit in
    // one). Lone tweens and sequences lie mixed in no order the processor could foresee,
    // so the same two fetches serve every root, the second chosen by its kind with a
    // conditional move, not a branch; both addresses sit in the record's first line.
    if (i + 4 < n) {
      const RootRecord& ahead = records_[i + 4];
      PrefetchOr(ahead.lerp, &ahead);
      PrefetchOr(ahead.SecondFetch(), &ahead);
    }
    if (!StepRecorded(i, deltas, outer)) {
      if (records_[i].gone) {  // killed or nested: Step would leave it alone, and later frames skip it
        (before == kNone ? firstRoot_ : records_[before].next) = static_cast<unsigned>(next);
        i = next;
        continue;
      }
      stepping_ = outer;
      Drop(records_[i]);  // the general course works on the nodes
      if (Step(i, scaledDelta, unscaledDelta)) Record(i);
      if (records_[i].gone) Release(i, outer);
    }
    before = i;
    i = next;
  }
  stepping_ = outer;
  updating_ = false;
  // Once half of the list is roots killed or put into a sequence: until then they cost
  // a test of their record each per frame, and a compaction moves the whole list.
  if (rootsGone_ > 0 && rootsGone_ * 2 >= roots_.size()) {
    rootsGone_ = 0;
    Compact();
  }
}

bool TweenManager::Step(size_t i, float scaledDelta, float unscaledDelta) {
  // A node is let go only after its own root's frame or by the compaction, so a plain
  // pointer holds.
  TweenNode* node = roots_[i].get();
  if (node->killed || node->parent || !node->playing || node->completing) return false;
  if (node->heldUntilAfter == updateSerial_) return false;
  if (node->TargetDead()) {
    DoKill(*node, false);  // the target is gone: the tween ends quietly
    return false;
  }
  const double dt = node->ignoreTimeScale ? unscaledDelta : scaledDelta;
  if (!node->started && fastPath_ && StartRecorded(i, *node, dt)) return false;
  Advance(*node, dt);
  return true;
}

bool TweenManager::StartRecorded(size_t i, TweenNode& n, double dt) {
  // A root reached for the first time, past its delay, running forwards into a record
  // of its own. Its frame by the general course (Advance, then GoTo) starts it and then
  // moves it on from where it started, and that move is just what a frame of the
  // started root makes: the start is made here as GoTo makes it, and the move from the
  // record, as every later frame of the root is.
  if (n.complete || n.backwards || n.speedBased || n.onUpdate || !(dt >= 0) || !(n.u >= n.delay)) return false;
  const bool tweener = n.kind == TweenNode::Kind::Tweener;
  if (tweener) {
    const auto& t = static_cast<const TweenerNode&>(n);
    if (!t.floatLerp || !t.events.empty() || (t.Endless() && t.duration <= 0)) return false;
  } else if (n.kind != TweenNode::Kind::Sequence || n.loops != 1 || n.rewound || !(n.duration > 0)) {
    return false;
  }
  // Advance's target, taken before the start as Advance takes it.
  const double target = ForwardTarget(n, dt);
  n.updatedOnce = true;
  n.locked = true;
  Pass pass{&n, n.epoch, true};
  TweenNode* const outer = stepping_;
  stepping_ = &n;
  // GoTo's start; the root is at or past its delay, so it stays where it is.
  n.started = true;
  if (tweener) static_cast<TweenerNode&>(n).floatLerp->LerpDriver<float>::Start();
  const double at = n.u;
  bool going = n.FireStart(pass);
  if (going && !tweener) {
    auto& s = static_cast<SequenceNode&>(n);
    // What sits at time 0 happens before anything later.
    s.rewound = false;
    s.Drive(s.Q(0), true, pass);
    going = !pass.Interrupted();
    if (going) s.u = at;
  }
  if (going) {
    Record(i);
    const double deltas[2] = {dt, dt};
    if (StepRecorded(i, deltas, outer)) return true;
    // Not a quiet frame: the rest of GoTo, which a second call makes from the start on.
    Drop(records_[i]);
    stepping_ = &n;
    if (tweener) static_cast<TweenerNode&>(n).TweenerNode::GoTo(target, pass);
    else static_cast<SequenceNode&>(n).SequenceNode::GoTo(target, pass);
  }
  stepping_ = outer;
  AfterStep(n, pass.epoch);
  Record(i);
  return true;
}

// A valid record stands for a root that is alive, on its own, playing, not being
// completed, not held back, started, not complete and running forwards: Step's checks
// all pass, except the target's, which can die without a call.
[[gnu::always_inline]] inline bool TweenManager::StepRecorded(size_t i, const double (&deltas)[2], TweenNode* outer) {
  const RootRecord& r = records_[i];
  if (r.mode == RootRecord::Mode::None) return false;
  if (r.hasTarget && !r.node->target) return false;
  const double dt = deltas[r.ignoreTimeScale ? 1 : 0];
  return r.mode == RootRecord::Mode::Tweener ? StepRecordedTweener(i, dt, outer)
                                               : StepRecordedSequence(i, dt, outer);
}

[[gnu::always_inline]] inline bool TweenManager::StepRecordedTweener(size_t i, double dt, TweenNode* outer) {
  // Advance and TweenerNode::GoTo for a frame that only writes the value: the same
  // sums, with the tests they would make folded into the record's bound.
  RootRecord& r = records_[i];
  const double target = r.u + dt;
  if (!(target >= r.u && target < r.quietBefore)) return false;
  const double f = (target - r.delay) * r.perDuration;
  auto& t = static_cast<TweenerNode&>(*r.node);
  const unsigned epoch = r.epoch;
  stepping_ = &t;
  r.u = target;  // the node's own time is brought up to date when it is asked for
  // 0 <= f < 1: the record is only taken past the delay, and quietBefore keeps f short of 1.
  r.lerp->LerpDriver<float>::Apply(static_cast<float>(ease::EvaluateInside(r.ease, f)), 0, t.events);
  // The setter may have made tweens (records_ may have moved) or changed this one.
  if (records_[i].mode == RootRecord::Mode::None) {
    Pass pass{&t, epoch, true};
    t.AfterWrite(pass);
    stepping_ = outer;
    AfterStep(t, epoch);
    Record(i);
    return true;
  }
  return true;
}

[[gnu::always_inline]] inline bool TweenManager::WriteQuietly(size_t i, RootRecord::Child& c, double cl, Pass& pass,
                                                             bool& quiet) {
  const double f = (cl - c.delay) * c.perDuration;
  auto& t = static_cast<TweenerNode&>(*c.node);
  c.u = cl;
  // 0 <= f < 1, as for a lone tween: running means past the delay.
  c.lerp->LerpDriver<float>::Apply(static_cast<float>(ease::EvaluateInside(c.ease, f)), 0, t.events);
  if (records_[i].mode == RootRecord::Mode::None) {
    quiet = false;
    t.AfterWrite(pass);
  }
  return true;
}

[[gnu::always_inline]] inline bool TweenManager::DriveQuietly(size_t i, RootRecord::Child& c, double q, Pass& pass,
                                                             bool& quiet) {
  // Every element with a record is a float tween already reached (see RecordChildren).
  // Inside its quiet stretch, which ends short of where a drive puts it on its end, its
  // local time by the timeline is its time from its place.
  const double x = q - c.start;
  if (x >= c.u && x < c.quietBefore) {
    if (x == c.u) return true;
    if (!c.hasTarget || c.node->target) return WriteQuietly(i, c, x, pass, quiet);
  }
  const double cl = SequenceNode::ReachedLocal(x, c.total);
  if (cl == c.u) return true;
  // quietBefore is 0 for a tween not yet running, and cl is never below 0.
  if (cl >= c.u && cl < c.quietBefore && (!c.hasTarget || c.node->target)) return WriteQuietly(i, c, cl, pass, quiet);
  quiet = false;
  Drop(records_[i]);
  return false;
}

[[gnu::always_inline]] inline bool TweenManager::StepRecordedSequence(size_t i, double dt, TweenNode* outer) {
  // Advance and SequenceNode::GoTo for a frame that meets nothing inside the sequence
  // and stays short of its end: the same sums, with each element's first-loop write as
  // TweenerNode::GoTo makes it.
  RootRecord& r = records_[i];
  const double local = std::min(r.u + dt, r.total);
  const double old = r.u;
  if (!(local >= old)) return false;
  const double to = std::max(local - r.delay, 0.0);
  const double cur = std::max(old - r.delay, 0.0);
  if (!(cur < to) || !(cur < r.duration)) return false;
  const double qa = old == r.knownU ? r.knownQ : SequenceNode::FirstLoopQ(r.ease, r.duration, cur);
  if (!(qa >= r.quietFrom)) return false;
  if (!(to < r.quietToBefore))
    return r.endsAtEnd ? EndRecordedSequence(i, local, to, cur, outer) : CrossRecordedSequence(i, local, to, cur, outer);
  // 0 < cur < to, and the bound keeps `to` short of the end.
  const double q = SequenceNode::InsideLoopQ(r.ease, r.duration, to);
  const double delay = r.delay;
  const unsigned epoch = r.epoch;
  const int first = r.childFirst, count = r.childCount;
  auto& s = static_cast<SequenceNode&>(*r.node);
  Pass pass{&s, epoch, true};
  stepping_ = &s;
  // Quiet while no setter has changed anything and every element has taken its
  // first-loop write; from the first that does not, the rest take the general course.
  bool quiet = true;
  int k = 0;
  while (k < count && quiet && DriveQuietly(i, childRecords_[static_cast<size_t>(first + k)], q, pass, quiet)) ++k;
  // The rest, from the element the record could not drive or the one after the write
  // that dropped the record. Only a kill or a control call interrupts the pass, and both
  // drop the record first, so the test lets an element the record gave up on through.
  for (; !quiet && k < count; ++k) {
    if (pass.Interrupted()) break;
    s.DriveChild(*childRecords_[static_cast<size_t>(first + k)].node, q, true, pass);
  }
  if (quiet) {
    records_[i].u = local;
    records_[i].knownU = local;
    records_[i].knownQ = q;
    return true;
  }
  s.u = delay + to;
  EndSequenceFrame(i, s, local, pass, outer);
  return true;
}

bool TweenManager::CrossRecordedSequence(size_t i, double local, double to, double cur, TweenNode* outer) {
  // SequenceNode::GoTo for a frame that ends past the quiet stretch but inside the one
  // after the callbacks that end it: the search finds those callbacks and nothing else,
  // so the sequence is driven to just past them and then on to the frame's end. The
  // same sums as the general course, from the record; false, with nothing touched, for
  // any other frame.
  RootRecord& r = records_[i];
  if (!(r.crossQ < RootRecord::kNoCrossing) || !(to < r.quietPastCross)) return false;
  const double duration = r.duration, delay = r.delay;
  const Ease ease = r.ease;
  // The search from the frame's start to its end with the reach (short of the
  // sequence's end: the bound says so) meets the callbacks once it reaches their place.
  const bool crosses = SequenceNode::FirstLoopQ(ease, duration, to + kReachSlack) >= r.crossQ;
  double step = to;
  if (crosses) {
    // Where SequenceNode::NextBoundary puts them, in the sequence's one loop.
    const double next = 0.0 + SequenceNode::PosOfQ(ease, duration, r.crossQ);
    if (next > to) {
      to = std::min(next, duration);
      local = delay + to;
    }
    step = next >= to ? to : std::min(std::max(next, cur) + kStepPast, to);
  }
  const double q1 = SequenceNode::FirstLoopQ(ease, duration, step);
  // From the step on, the search finds nothing more only once the step has left the
  // callbacks' place behind; on a curve too flat for that the general course steps on.
  if (crosses && step < to && !(q1 > r.crossQ)) return false;
  const double q2 = step < to ? SequenceNode::FirstLoopQ(ease, duration, to) : q1;
  const unsigned epoch = r.epoch;
  auto& s = static_cast<SequenceNode&>(*r.node);
  Pass pass{&s, epoch, true};
  stepping_ = &s;
  bool quiet = true;
  DriveRecorded(i, s, q1, pass, quiet);
  if (quiet) records_[i].u = delay + step;
  else s.u = delay + step;
  if (!pass.Interrupted() && step < to) {
    DriveRecorded(i, s, q2, pass, quiet);
    if (quiet) records_[i].u = delay + to;
    else s.u = delay + to;
  }
  if (quiet) {
    RootRecord& kept = records_[i];
    kept.u = local;
    kept.knownU = local;
    kept.knownQ = SequenceNode::FirstLoopQ(ease, duration, std::max(local - delay, 0.0));
    if (crosses) {
      // Past the callbacks, the stretch after them; a frame that starts on their very
      // place would meet them again in the search, so it takes the general course.
      // The next double up, from its bits: a timeline position is finite and, but for
      // 0, positive, and libm's nextafter is a call of a hundred-odd instructions.
      const double at = kept.crossQ;
      kept.quietFrom = at > 0 ? std::bit_cast<double>(std::bit_cast<std::uint64_t>(at) + 1)
                              : std::nextafter(at, RootRecord::kNoCrossing);
      kept.quietToBefore = kept.quietPastCross;
      kept.crossQ = RootRecord::kNoCrossing;
      kept.endsAtEnd = kept.endsAtEndPastCross;
    }
    return true;
  }
  EndSequenceFrame(i, s, local, pass, outer);
  return true;
}

bool TweenManager::EndRecordedSequence(size_t i, double local, double to, double cur, TweenNode* outer) {
  // SequenceNode::GoTo for a frame whose end, with the reach, gets to the sequence's end:
  // its search from the quiet stretch finds nothing before the end, where every element's
  // next event lies, and gives back the end itself whether it meets those events or not.
  // So the frame is one drive to the end, then the end of the move. A frame that falls
  // short of the end with the reach goes to the general course untouched.
  RootRecord& r = records_[i];
  const double duration = r.duration, delay = r.delay;
  if (!(to + kReachSlack >= duration)) return false;
  auto& s = static_cast<SequenceNode&>(*r.node);
  Pass pass{&s, r.epoch, true};
  Drop(r);  // the drive works on the nodes
  stepping_ = &s;
  if (duration > to) {
    to = duration;
    local = delay + to;
  }
  s.MoveTo(cur, to, pass);
  s.u = delay + to;
  if (!pass.Interrupted()) s.EndMove(local, to, true, pass);
  stepping_ = outer;
  AfterStep(s, pass.epoch);
  Record(i);
  if (records_[i].gone) Release(i, outer);
  return true;
}

void TweenManager::EndSequenceFrame(size_t i, SequenceNode& s, double local, const Pass& pass, TweenNode* outer) {
  if (!pass.Interrupted()) {
    s.u = local;
    s.Fire(s.onUpdate, pass, "[Tweening] OnUpdate");
  }
  stepping_ = outer;
  AfterStep(s, pass.epoch);
  Record(i);
}

void TweenManager::DriveRecorded(size_t i, SequenceNode& s, double q, Pass& pass, bool& quiet) {
  // SequenceNode::Drive forwards: every element in order, the float tweens already
  // reached by their first-loop write from their records while nothing has changed the
  // root, the rest (and everything once something has) by DriveChild.
  const int first = records_[i].childFirst, count = records_[i].childCount;
  int k = 0;
  for (const auto& child : s.children) {
    if (pass.Interrupted()) return;
    TweenNode& c = *child;
    RootRecord::Child* rc = nullptr;
    if (k < count && childRecords_[static_cast<size_t>(first + k)].node == &c)
      rc = &childRecords_[static_cast<size_t>(first + k++)];
    if (quiet && rc && DriveQuietly(i, *rc, q, pass, quiet)) continue;
    s.DriveChild(c, q, true, pass);
    if (quiet && records_[i].mode == RootRecord::Mode::None) quiet = false;
  }
}

void TweenManager::WriteBack(const RootRecord& r) {
  if (r.mode == RootRecord::Mode::None) return;
  r.node->u = r.u;
  if (r.mode != RootRecord::Mode::Sequence) return;
  for (int k = 0; k < r.childCount; ++k) {
    const RootRecord::Child& c = childRecords_[static_cast<size_t>(r.childFirst + k)];
    c.node->u = c.u;
  }
}

void TweenManager::Drop(RootRecord& r) {
  WriteBack(r);
  r.mode = RootRecord::Mode::None;
}

void TweenManager::SetFastPath(bool on) {
  fastPath_ = on;
  if (!on)
    for (RootRecord& r : records_) Drop(r);
}

void TweenManager::Record(size_t i) {
  RootRecord& r = records_[i];
  r.mode = RootRecord::Mode::None;
  if (!fastPath_) return;
  TweenNode& n = *roots_[i];
  if (n.killed || n.parent || !n.playing || n.completing || !n.started || n.complete || n.backwards ||
      !n.updatedOnce || !n.locked)
    return;
  r.node = &n;
  r.u = n.u;
  r.delay = n.delay;
  r.total = n.Total();
  r.epoch = n.epoch;
  r.ease = n.ease;
  r.ignoreTimeScale = n.ignoreTimeScale;
  r.hasTarget = n.hasTarget;
  if (n.kind == TweenNode::Kind::Tweener) {
    auto& t = static_cast<TweenerNode&>(n);
    if (!t.floatLerp || t.onUpdate || !t.events.empty() || !(t.u >= t.delay)) return;
    r.lerp = t.floatLerp;
    r.perDuration = PerDuration(t.duration);
    // Advance's test for a frame with no point near its end and TweenerNode::GoTo's for
    // a write inside the first loop, for a target at or past u (and so past the delay).
    const double delay = t.delay, duration = t.duration, total = t.Total();
    const bool endless = t.Endless();
    r.quietBefore = HoldingBound(t.u, delay + duration - kReachSlack, [&](double x) {
      return (x + kReachSlack) - delay < duration && (endless || x <= total) &&
             FirstLoopProgress(x - delay, duration) < 1;
    });
    r.mode = RootRecord::Mode::Tweener;
  } else if (n.kind == TweenNode::Kind::Sequence) {
    auto& s = static_cast<SequenceNode&>(n);
    r.duration = s.duration;
    if (s.loops != 1 || s.rewound || s.duration <= 0 || s.onUpdate || s.u < s.delay) return;
    if (!RecordChildren(r, s)) return;
    r.lerp = r.childCount > 0 ? childRecords_[static_cast<size_t>(r.childFirst)].lerp : nullptr;
    r.secondLerp = r.childCount > 1 ? childRecords_[static_cast<size_t>(r.childFirst) + 1].lerp : nullptr;
    // The stretch of the timeline from here that holds nothing inside the sequence. It
    // stops a little short of the next event, so that rounding in the search, which works
    // in each element's own time, can never find the event earlier than taken here. The
    // layout of a started sequence is fixed, so the stretch stays true.
    const double duration = s.duration, cur = std::max(s.u - s.delay, 0.0);
    const Ease ease = s.ease;
    const double qNow = SequenceNode::FirstLoopQ(ease, duration, cur);
    // The next event of every element, as ChildrenNextEvent finds them: the least ends the
    // stretch; `after` is the least beyond it, and callbacksOnly says whether only
    // callbacks sit on it.
    double next = kForever, after = kForever;
    bool callbacksOnly = true;
    for (const auto& child : s.children) {
      const TweenNode& c = *child;
      const double st = c.startInParent;
      if (st + c.Total() <= qNow) continue;
      const double e = SequenceNode::ElementNextEvent(c, qNow - st, kForever);
      if (e == kForever) continue;
      const double v = st + e;
      const bool callback = c.kind == TweenNode::Kind::Callback;
      if (v < next) {
        after = next;
        next = v;
        callbacksOnly = callback;
      } else if (v == next) {
        callbacksOnly = callbacksOnly && callback;
      } else {
        after = std::min(after, v);
      }
    }
    // Points within kSameTime ahead of a drive are reached by it, so it ends that much earlier.
    auto before = [](double point) {
      return point == kForever ? kForever : point - kSameTime - 1e-9 * (1 + std::fabs(point));
    };
    const double until = before(next);
    r.quietFrom = qNow;
    // The test of the end of a frame: the sequence's end is out of reach and the frame
    // ends inside the quiet stretch. Both grow with the frame's end (the curves only
    // rise), and later frames end further on than the current position.
    // The bound lies near where the frame's end, with the reach, meets the end of the
    // stretch or of the sequence.
    const double near =
        (until < duration ? SequenceNode::PosOfQ(ease, duration, until) : duration) - kReachSlack;
    r.quietToBefore = HoldingBound(cur, near, [&](double to) {
      const double reach = to + kReachSlack;
      return duration > reach && SequenceNode::FirstLoopQ(ease, duration, reach) <= until;
    });
    r.knownU = s.u;
    r.knownQ = qNow;
    r.endsAtEnd = next == duration;
    // Callbacks alone inside the sequence, with room before whatever comes next: the frame
    // that reaches them can be taken from the record, up to the bound of the next stretch.
    r.crossQ = RootRecord::kNoCrossing;
    const double untilAfter = before(after);
    if (callbacksOnly && next < duration && untilAfter > next) {
      r.crossQ = next;
      r.endsAtEndPastCross = after == duration;
      const double nearAfter =
          (untilAfter < duration ? SequenceNode::PosOfQ(ease, duration, untilAfter) : duration) - kReachSlack;
      r.quietPastCross = HoldingBound(cur, nearAfter, [&](double to) {
        const double reach = to + kReachSlack;
        return duration > reach && SequenceNode::FirstLoopQ(ease, duration, reach) <= untilAfter;
      });
    }
    r.mode = RootRecord::Mode::Sequence;
  }
}

bool TweenManager::RecordChildren(RootRecord& r, SequenceNode& s) {
  // Float tweens and callbacks only; anything else is left to the general course.
  // Only the tweens already reached take part in a quiet frame. Inside the quiet stretch
  // the others are no-ops: it ends short of the start of every tween not reached and of
  // every callback not raised, and a callback raised stays quiet going forwards.
  int count = 0;
  for (const auto& c : s.children) {
    if (c->kind == TweenNode::Kind::Sequence) return false;
    if (c->kind != TweenNode::Kind::Tweener) continue;
    const auto& t = static_cast<const TweenerNode&>(*c);
    if (!t.floatLerp || t.onUpdate || !t.events.empty()) return false;
    count += t.u >= 0;
  }
  // The layout of a started sequence is fixed, so its place in the array is kept; it
  // has room for every element. One with none keeps pointing to the blank record.
  if (r.childSlots == 0 && !s.children.empty()) {
    if (s.children.size() > RootRecord::kMostChildren) return false;
    r.childFirst = static_cast<int>(childRecords_.size());
    r.childSlots = static_cast<unsigned short>(s.children.size());
    childRecords_.resize(childRecords_.size() + s.children.size());
  }
  r.childCount = static_cast<unsigned short>(count);
  int k = 0;
  for (const auto& child : s.children) {
    TweenNode& c = *child;
    if (c.kind != TweenNode::Kind::Tweener || c.u < 0) continue;
    RootRecord::Child& rc = childRecords_[static_cast<size_t>(r.childFirst + k++)];
    const bool sameNode = rc.node == &c;
    rc.node = &c;
    rc.lerp = static_cast<TweenerNode&>(c).floatLerp;
    rc.u = c.u;
    rc.start = c.startInParent;
    rc.total = c.Total();
    rc.delay = c.delay;
    rc.perDuration = PerDuration(c.duration);
    rc.ease = c.ease;
    // DriveChild's first-loop test and write, for a local time at or past u, for a
    // tween started and past its delay, short of where the drive puts it on its end.
    const double delay = c.delay, duration = c.duration, onEnd = rc.total - kSameTime;
    // The bound does not depend on where the search starts, as long as the test holds
    // there, and a started element's timing is fixed: one taken before still holds.
    // Where the test fails at once (the tween is past its first loop) the search gives
    // back its start, which is no bound at all: that is kept as 0, never quiet, so that
    // it is not taken for one once a restart brings the tween back into its first loop.
    const bool running = c.started && c.u >= c.delay;
    const bool kept = running && sameNode && rc.quietBefore > 0 && c.u < rc.quietBefore;
    if (!kept) {
      rc.quietBefore = running ? HoldingBound(c.u, std::min(delay + duration, onEnd), [&](double x) {
        return x - delay < duration && FirstLoopProgress(x - delay, duration) < 1 && x < onEnd;
      }) : 0;
      if (rc.quietBefore <= c.u) rc.quietBefore = 0;
    }
    rc.hasTarget = c.hasTarget;
  }
  return true;
}

void TweenManager::Compact() {
  std::vector<RootRecord::Child>& kept = spareChildRecords_;
  kept.clear();
  kept.reserve(childRecords_.size());
  kept.emplace_back();  // the blank first one
  size_t w = 0;
  // Each root's node is written below (its place, or none), and a root gone is let go
  // here, mostly for good: its count and its members are written as it is destroyed.
  // The nodes lie scattered and mostly cold (the frames read the records), so their
  // lines are asked for a few roots ahead, and the writes do not wait on memory one
  // after the other. A node's count sits just before it, in the same block.
  constexpr size_t kAhead = 8;
  constexpr size_t kNodeLines = (64 + sizeof(TweenNode) + 63) / 64;
  // The size is read once a root: a destructor below may make tweens, which the list
  // takes at its end and this loop then moves like the rest.
  for (size_t i = 0, n; i < (n = roots_.size()); ++i) {
    if (i + kAhead < n) {
      TweenNode* ahead = roots_[i + kAhead].get();
      if (!ahead) {
        // Let go already: nothing to fetch.
      } else if (records_[i + kAhead].gone) {
        // Addresses only, from the line before the node (its count) on: nothing is read.
        const std::uintptr_t from = reinterpret_cast<std::uintptr_t>(ahead) - 64;
        for (size_t line = 0; line < kNodeLines; ++line)
          __builtin_prefetch(reinterpret_cast<const void*>(from + 64 * line), 1);
      } else {
        __builtin_prefetch(&ahead->recordSlot, 1);
      }
    }
    if (records_[i].gone) {
      Release(i, stepping_);
      continue;
    }
    if (w != i) {
      roots_[w].swap(roots_[i]);  // every place from w up to i is empty: nothing to let go
      records_[w] = records_[i];
      roots_[w]->recordSlot = static_cast<int>(w);
    }
    RootRecord& r = records_[w];
    r.next = static_cast<unsigned>(w + 1);
    if (r.childSlots > 0) {
      // A sequence keeps a few places: copied one by one, with room made once above.
      const RootRecord::Child* from = childRecords_.data() + r.childFirst;
      r.childFirst = static_cast<int>(kept.size());
      for (const RootRecord::Child* c = from; c != from + r.childSlots; ++c) kept.push_back(*c);
    }
    ++w;
  }
  roots_.resize(w);
  records_.resize(w);
  firstRoot_ = 0;
  childRecords_.swap(kept);
}

void TweenManager::Release(size_t i, TweenNode* outer) {
  if (!roots_[i]) return;
  if (stepping_ == roots_[i].get()) stepping_ = outer;
  roots_[i]->recordSlot = -1;
  // Out of the list first: a destructor may make tweens, which the list takes at its end.
  NodeRef<TweenNode> gone = std::move(roots_[i]);
}

void TweenManager::Resume(TweenNode& n) {
  if (!n.playing && updating_) n.heldUntilAfter = updateSerial_;
  n.playing = true;
}

void TweenManager::AfterStep(TweenNode& n, unsigned epoch) {
  if (n.killed) return;
  if (n.epoch == epoch && n.backwards && n.u <= n.delay) n.playing = false;  // back at the start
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
    target = ForwardTarget(n, dt);
  }
  Pass pass{&n, n.epoch, true};
  TweenNode* outer = stepping_;
  stepping_ = &n;
  if (n.kind == TweenNode::Kind::Tweener) static_cast<TweenerNode&>(n).TweenerNode::GoTo(target, pass);
  else if (n.kind == TweenNode::Kind::Sequence) static_cast<SequenceNode&>(n).GoTo(target, pass);
  else n.GoTo(target, pass);
  stepping_ = outer;
  AfterStep(n, pass.epoch);
}

void TweenManager::Finish(TweenNode& n) {
  if (!n.killed && (n.autoKill || n.killRequested)) DoKill(n, true);
}

void TweenManager::DoKill(TweenNode& n, bool announced) {
  if (n.killed) return;
  Changed(n);
  const bool hasKills = MarkKilled(n);
  Gone(n);
  ++n.epoch;
  // Nested tweens hear of the kill first, then the root; a tween whose target is gone
  // ends without callbacks, as does every tween of an engine that is going.
  if (hasKills && announced && !shuttingDown_) FireKills(n);
}

bool TweenManager::RefuseNested(const TweenNode& n, const char* operation) const {
  if (!n.parent) return false;
  Log::Warning(std::string("[Tweening] ") + operation + " on a tween inside a sequence is ignored; its sequence drives it");
  return true;
}

void TweenManager::Play(TweenNode& n) {
  Changed(n);
  if (n.killed || n.completing || RefuseNested(n, "Play")) return;
  Resume(n);
}

void TweenManager::Pause(TweenNode& n) {
  Changed(n);
  if (n.killed || n.completing || RefuseNested(n, "Pause")) return;
  if (!n.playing) return;
  n.playing = false;
  ++n.epoch;
}

void TweenManager::PlayForward(TweenNode& n) {
  Changed(n);
  if (n.killed || n.completing || RefuseNested(n, "PlayForward")) return;
  if (n.backwards) {
    n.backwards = false;
    ++n.epoch;
  }
  Resume(n);
}

void TweenManager::PlayBackwards(TweenNode& n) {
  Changed(n);
  if (n.killed || n.completing || RefuseNested(n, "PlayBackwards")) return;
  if (!n.backwards) {
    n.backwards = true;
    ++n.epoch;
  }
  n.complete = false;
  Resume(n);
}

void TweenManager::Restart(TweenNode& n) {
  Changed(n);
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
  Changed(n);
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
  Changed(n);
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
  Changed(n);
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
  std::vector<NodeRef<TweenNode>> all;
  for (auto& r : roots_)
    if (r && !r->killed && !r->parent) all.push_back(r);
  for (auto& r : all) DoKill(*r, true);
}

std::vector<NodeRef<TweenNode>> TweenManager::Matching(
    const std::function<bool(const TweenNode&)>& match) const {
  std::vector<NodeRef<TweenNode>> out;
  for (auto& r : roots_) {
    if (!r || r->killed || r->parent || r.get() == stepping_) continue;
    if (std::find(busy_.begin(), busy_.end(), r.get()) != busy_.end()) continue;
    if (match(*r)) out.push_back(r);
  }
  return out;
}

}  // namespace kiln::detail
