#pragma once
// Internals of the tweening library: the timeline nodes that tween handles point to.
// Not for game code; use Tween, Sequence and Tweening.
//
// Every node has a local time `u` that runs from 0 to Total() = delay + loops *
// duration. A root node's time is moved by the manager each frame; a nested node's
// time is set by its sequence. Callbacks are raised through a Pass, which says
// whether passed-over callbacks fire and lets every step notice that a callback has
// paused, killed or jumped the root, so the step stops where it is.
#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodePool.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenTypes.h"

namespace kiln::detail {

class TweenManager;
class SequenceNode;
class TweenNode;
template <class T>
class LerpDriver;

inline constexpr double kForever = std::numeric_limits<double>::infinity();
// Frame deltas are floats, so a run of frames meant to land on a point (an end, the end
// of a delay, a callback) can fall a hair short of it; a point this close counts as
// reached.
inline constexpr double kReachSlack = 1e-6;
// Points of a sequence's timeline this close together are at the same time, whatever the
// rounding of the sums that placed them (an insert at 0.2 lasting 0.45 ends at 0.65): a
// drive that reaches one reaches the others too, and they happen in insertion order.
inline constexpr double kSameTime = 1e-6;
// A warped timeline is stepped from one event to the next. Each step lands this far
// past the event, so that rounding in the warp can never leave the event unreached.
inline constexpr double kStepPast = 1e-9;

// A tween's progress through its first loop at `pos` past its delay, as every write
// reckons it: by the inverse of the duration, which the frames of a running tween keep,
// so that each of them multiplies where a division would cost several times as long.
inline double PerDuration(double duration) { return 1.0 / duration; }
inline double FirstLoopProgress(double pos, double duration) { return pos * PerDuration(duration); }

struct Pass {
  TweenNode* root;
  unsigned epoch;
  bool fire;  // raise the callbacks that are passed over (off for silent jumps)
  bool Interrupted() const;
};

// What a tweener writes: reads its start values when the tween starts and writes
// the value for an eased progress. Calls it wants raised (waypoints, counted values)
// go into `out`, and the tweener raises them after the write.
class ValueDriver {
 public:
  virtual ~ValueDriver() = default;
  // Drivers come and go with their tweens: their storage is pooled (see NodePool.h).
  static void* operator new(std::size_t bytes) { return PoolAllocate(bytes); }
  static void operator delete(void* block, std::size_t bytes) noexcept { PoolFree(block, bytes); }
  virtual void Start() = 0;
  virtual void Apply(float eased, int loop, std::vector<TweenCallback>& out) = 0;
  // Length of the way, for speed-based durations.
  virtual double Distance() const { return 0; }
  // The tween goes back to the start of its way: a restart loop of its own or of its
  // sequence begins, or a yoyo loop turns forwards again.
  virtual void Rewound() {}
  // A loop moving forwards reached the end of the way inside a frame that goes on into
  // the next loop: the calls the way to the end would have asked for go into `out`.
  virtual void LoopEnded(std::vector<TweenCallback>& /*out*/) {}
  virtual bool SetFrom(const void* /*value*/, const std::type_info& /*type*/) { return false; }
  virtual void SetRelative(bool relative) { relative_ = relative; }
  // Punch tweens keep their even beat unless an ease is set on purpose.
  virtual bool WantsLinearEase() const { return false; }

 protected:
  bool relative_ = false;
};

class TweenNode {
 public:
  enum class Kind : unsigned char { Tweener, Sequence, Callback };
  TweenNode(Kind kind, TweenManager* manager);
  virtual ~TweenNode();
  TweenNode(const TweenNode&) = delete;
  TweenNode& operator=(const TweenNode&) = delete;

  // The fields read by every frame's update come first, in the first 128 bytes of the
  // node, so that a running tween's frame touches as little memory as it can.
  double u = 0;  // local time, delay included; -1 while a sequence has not reached it
  double delay = 0;
  double duration = 0;  // one loop; for speed-based tweeners the speed until the start
  unsigned epoch = 0;   // roots: bumped by every control call that changes the course
  int loops = 1;        // -1: endless
  Ease ease = kDefaultEase;
  LoopType loopType = LoopType::Restart;
  const Kind kind;
  // State.
  bool killed = false;
  bool playing = true;  // roots: not paused
  bool completing = false;   // roots: inside Complete
  bool started = false;    // start values read, start callback raised
  bool complete = false;
  bool backwards = false;
  bool hasTarget = false;
  bool updatedOnce = false;  // roots: moved by an update (it can no longer be nested)
  bool locked = false;       // roots: layout and timing are fixed
  bool playFired = false;  // play-start callback raised
  bool killRequested = false;
  bool rewound = false;      // sent back to its start; what sits at time 0 happens again
  // Settings.
  bool autoKill = true;
  bool ignoreTimeScale = false;
  bool speedBased = false;

  SequenceNode* parent = nullptr;
  unsigned long long heldUntilAfter = 0;  // roots: resumed during that update, so not moved by it
  // Tweeners: what writes the value (owned by ownedDriver, or a member of a LerpNode), and
  // the calls it asked for in its last write.
  ValueDriver* driver = nullptr;
  // The driver again when it is a plain float interpolation, the most common kind, so
  // that a write needs no virtual call. Such a driver never asks for calls, so `events`
  // stays empty.
  LerpDriver<float>* floatLerp = nullptr;
  TweenCallback onUpdate;
  std::vector<TweenCallback> events;
  double startInParent = 0;  // place in a sequence

  TweenManager* const manager;
  int recordSlot = -1;  // roots: the place of the root's record in its manager, -1 when none
  Ref<Object> target;
  TweenCallback onComplete;
  std::unique_ptr<ValueDriver> ownedDriver;

  // What most tweens never get: the callbacks set now and then and the id. They live in
  // a block of their own, made on the first setting that needs it and kept to the end,
  // so that making, moving and destroying a plain tween does not touch them.
  struct Extras {
    static void* operator new(std::size_t bytes) { return PoolAllocate(bytes); }
    static void operator delete(void* block, std::size_t bytes) noexcept { PoolFree(block, bytes); }
    TweenCallback onStart, onPlay, onStepComplete, onKill;
    TweenId id;
  };
  std::unique_ptr<Extras> extras;
  Extras& Extra() {
    if (!extras) extras.reset(new Extras);
    return *extras;
  }

  bool Endless() const { return loops < 0; }
  double FullDuration() const { return Endless() ? kForever : duration * loops; }
  double Total() const { return delay + FullDuration(); }
  TweenNode* Root();
  const TweenNode* Root() const { return const_cast<TweenNode*>(this)->Root(); }
  bool Locked() const { return Root()->locked; }
  bool TargetDead() const { return hasTarget && !target; }
  int LoopIndex(double pos) const;

  // Moves the node to local time `local`, raising what it passes.
  virtual void GoTo(double local, Pass& pass) = 0;
  // The earliest local time in (a, b] at which something happens to this node (it is
  // reached, it starts, a loop ends, something inside it happens), or kForever.
  virtual double NextEvent(double a, double b) const = 0;
  // Back to "not reached yet" without playing: the values go back to the start.
  virtual void Rewind() = 0;
  virtual void ForEachChild(const std::function<void(TweenNode&)>& /*fn*/) {}

  // Raises a callback at the library's edge: what it throws is logged and the tween
  // carries on.
  void Fire(const TweenCallback& callback, const Pass& pass, const char* what) const;
  // The same for one of the callbacks kept in the extras.
  void FireExtra(TweenCallback Extras::*slot, const Pass& pass, const char* what) const {
    if (extras) Fire((*extras).*slot, pass, what);
  }
  void FireComplete(const Pass& pass);
  // OnStart, then OnPlay the first time ever; false when a callback interrupted the pass.
  bool FireStart(const Pass& pass);
  // A nested node whose length grew lengthens the sequences around it.
  void LengthChanged();
};

// Not final: a LerpNode is a tweener with its driver inside. The frame's calls name
// TweenerNode's own functions, so they stay direct.
class TweenerNode : public TweenNode {
 public:
  explicit TweenerNode(TweenManager* manager, std::unique_ptr<ValueDriver> driver);
  void GoTo(double local, Pass& pass) override;
  double NextEvent(double a, double b) const override;
  void Rewind() override;

  bool easeChosen = false;

  // What follows a write: the calls the driver asked for, then OnUpdate.
  void AfterWrite(Pass& pass) {
    if (onUpdate || (!floatLerp && !events.empty())) RaiseUpdate(pass);
  }

 private:
  // The usual step of a started float tween: forwards, past the delay and inside the first
  // loop, with nothing to raise. It makes the write the general course makes there (loop
  // 0, the curve at pos / duration) without the tests that cannot hold, and whatever the
  // setter does to the root, nothing is left to do. False, with nothing touched, for any
  // other step.
  bool PlainStep(double local);
  // The usual last step of a started float tween of one loop: forwards from inside that
  // loop to its end, with nothing to raise but the step's and the tween's completion. It
  // makes what the general course makes there (the end value, OnStepComplete, complete,
  // OnComplete) without the tests that cannot hold. False, with nothing touched, for any
  // other step.
  bool EndStep(double local, Pass& pass);
  void ApplyAt(double pos);
  // Tells the driver of the loop ends a forwards move from oldPos to pos passes, short of
  // the last loop's end (which the write itself reaches).
  void PassLoopEnds(double oldPos, double pos);
  // Raises the calls the last write asked for, then OnUpdate; false when one of them
  // stopped the root.
  bool RaiseUpdate(Pass& pass);

 protected:
  // A tweener whose driver is a member of the node (see LerpNode): nothing to own, and
  // the driver's kind is known, so nothing is asked of it.
  TweenerNode(TweenManager* manager, ValueDriver* inside, LerpDriver<float>* asFloatLerp)
      : TweenNode(Kind::Tweener, manager) {
    driver = inside;
    floatLerp = asFloatLerp;
  }
};

class CallbackNode final : public TweenNode {
 public:
  CallbackNode(TweenManager* manager, TweenCallback&& call);
  void GoTo(double, Pass&) override {}
  double NextEvent(double a, double b) const override { return a < 0 && b >= 0 ? 0 : kForever; }
  void Rewind() override { u = -1; }

  TweenCallback call;
};

class SequenceNode final : public TweenNode {
  friend class TweenManager;  // works out the quiet stretch of the root's record

 public:
  explicit SequenceNode(TweenManager* manager);
  void GoTo(double local, Pass& pass) override;
  double NextEvent(double a, double b) const override;
  void Rewind() override;
  void ForEachChild(const std::function<void(TweenNode&)>& fn) override;
  // One element's share of a drive to timeline position q.
  void DriveChild(TweenNode& c, double q, bool forward, Pass& pass);
  // An element's next event in (a, b] of its own time, as its NextEvent finds it; a
  // tween's without the virtual call.
  static double ElementNextEvent(const TweenNode& c, double a, double b) {
    return c.kind == Kind::Tweener ? static_cast<const TweenerNode&>(c).TweenerNode::NextEvent(a, b)
                                   : c.NextEvent(a, b);
  }
  // The local time of an element of length `total` that a forwards drive takes to `local`
  // (its time by the timeline): inside [0, total], on its end when within kSameTime of it.
  static double ReachedLocal(double local, double total) {
    local = std::clamp(local, 0.0, total);
    return local >= total - kSameTime ? total : local;
  }
  // QInLoop(0, pos) from the values alone, for a copy of them kept elsewhere. A linear
  // timeline, every sequence's unless an ease is set, is its own position: no quotient
  // and product that only give it back rounded, which costs a frame the latency of a
  // division it waits on.
  static double FirstLoopQ(Ease ease, double duration, double pos) {
    if (ease == Ease::Linear) return std::clamp(pos, 0.0, duration);
    return ease::EvaluatePrecise(ease, std::clamp(pos / duration, 0.0, 1.0)) * duration;
  }
  // The same for a position known to lie inside the loop, 0 < pos < duration.
  static double InsideLoopQ(Ease ease, double duration, double pos) {
    if (ease == Ease::Linear) return pos;
    return ease::EvaluateInside(ease, pos / duration) * duration;
  }
  // Where inside a forwards loop the timeline reaches q (0 <= q <= duration): the inverse
  // of the two above.
  static double PosOfQ(Ease ease, double duration, double q) {
    if (ease == Ease::Linear) return std::clamp(q, 0.0, duration);
    return ease::Inverse(ease, q / duration) * duration;
  }

  // Layout. Each returns false (and logs why) when it refuses the change.
  bool Accepts(const NodeRef<TweenNode>& child, const char* operation) const;
  bool Place(NodeRef<TweenNode> child, double at, const char* operation);
  bool CanChangeLayout(const char* operation) const;
  void Grow(double end);
  void ShiftAll(double by);

  std::vector<NodeRef<TweenNode>, PoolAllocator<NodeRef<TweenNode>>> children;
  double joinPoint = 0;

 private:
  double Q(double pos) const;
  double QInLoop(int loop, double pos) const {
    if (ease == Ease::Linear) {
      const double x = std::clamp(pos - loop * duration, 0.0, duration);
      return InternalForward(loop) ? x : duration - x;
    }
    double r = std::clamp((pos - loop * duration) / duration, 0.0, 1.0);
    double t = InternalForward(loop) ? r : 1 - r;
    return ease::EvaluatePrecise(ease, t) * duration;
  }
  bool InternalForward(int loop) const { return !(loopType == LoopType::Yoyo && loop % 2 == 1); }
  double NextBoundary(double a, double b) const;
  double ChildrenNextEvent(double qa, double qb) const;
  void MoveTo(double from, double to, Pass& pass);
  // The end of GoTo once the drives have reached `to` on the timeline (`local` in the
  // sequence's own time): OnUpdate, then the completion a forwards move to the end makes.
  void EndMove(double local, double to, bool forward, Pass& pass);
  // Every element's share, in insertion order forwards and the other way backwards.
  void Drive(double q, bool forward, Pass& pass);
  void RewindChildren();
};

inline TweenNode* TweenNode::Root() {
  TweenNode* n = this;
  while (n->parent) n = n->parent;
  return n;
}

inline bool Pass::Interrupted() const { return root->killed || root->epoch != epoch; }

}  // namespace kiln::detail
