/*
 * Carries out the calls made on a tween handle by first turning its weak reference into a live
 * node; on a dead one, queries return a neutral value and setters do nothing. The manager may hold
 * newer times than the node does, so queries and controls go through Node(), which has them
 * written back, while settings go through Changing(), which also drops the manager's copy.
 * Controls are then left to the manager, and settings are written to the node here. Settings that
 * shape the tween's course are refused once it has started.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenNode.h"

namespace kiln {
namespace {
using detail::TweenNode;

// Returns true, after logging the setting's name, when the node is locked or has started. The
// setters call it after Changing(), so a refused call has already dropped the root's record; the
// manager takes that again later, and the tween's course is unaffected.
bool Refused(TweenNode& n, const char* setting) {
  if (!n.Locked() && !n.started) return false;
  Log::Error(std::string("[Tweening] ") + setting + " refused: the tween has already started");
  return true;
}

// The node for a setting that changes it: its root's record in the manager is dropped
// (the times it holds written into the nodes first, as Node() would), so that the next
// frame reads the node again.
[[gnu::always_inline]] inline detail::NodeRef<TweenNode> Changing(const detail::NodeWeak<TweenNode>& handle) {
  auto n = detail::LiveNodeOf(handle);
  if (n) n->manager->Changed(*n);
  return n;
}
}  // namespace

// Leaves the node's times as they are, possibly behind the manager's record; use Node() before
// reading u.
detail::NodeRef<TweenNode> Tween::LiveNode() const { return detail::LiveNodeOf(node_); }

detail::NodeRef<TweenNode> Tween::Node() const {
  auto n = LiveNode();
  if (n) n->manager->Sync(*n);
  return n;
}

bool Tween::IsActive() const { return Node() != nullptr; }

bool Tween::IsPlaying() const {
  auto n = Node();
  // A finished tween inside a running sequence counts as not playing, while one still waiting for
  // its turn there counts as playing, since the playing flag is the root's.
  if (!n || n->complete) return false;
  TweenNode* root = n->Root();
  return root->playing && !root->complete;
}

bool Tween::IsComplete() const {
  auto n = Node();
  return n && n->complete;
}

bool Tween::IsBackwards() const {
  auto n = Node();
  return n && n->Root()->backwards;
}

bool Tween::IsNested() const {
  auto n = Node();
  return n && n->parent;
}

float Tween::Elapsed(bool includeLoops) const {
  auto n = Node();
  if (!n) return 0;
  // The local time u includes the delay, so it is negative after the subtraction while the delay
  // runs, and the clamp makes that 0.
  double pos = std::clamp(n->u - n->delay, 0.0, n->FullDuration());
  // Leaves the time within the current loop, loops being counted from 0. With delay 1, duration 2,
  // 3 loops and u = 6, pos is 5, the loop index 2, and the result 5 - 2 * 2 = 1.
  if (!includeLoops) pos -= n->LoopIndex(pos) * n->duration;
  return static_cast<float>(pos);
}

float Tween::Duration(bool includeLoops) const {
  auto n = Node();
  if (!n) return 0;
  return static_cast<float>(includeLoops ? n->FullDuration() : n->duration);
}

float Tween::Delay() const {
  auto n = Node();
  return n ? static_cast<float>(n->delay) : 0;
}

int Tween::Loops() const {
  auto n = Node();
  return n ? n->loops : 0;
}

int Tween::CompletedLoops() const {
  auto n = Node();
  // A zero duration cannot be divided by, so such a tween reports 1 once complete and 0 before.
  // The same line answers 0 for a dead handle.
  if (!n || n->duration <= 0) return n && n->complete ? 1 : 0;
  double pos = std::max(n->u - n->delay, 0.0);
  int k = static_cast<int>(std::floor(pos / n->duration));
  // Endless tweens skip the cap because their loops value is -1, which min would return. Otherwise
  // the cap holds the count at loops when u lies past the end.
  return n->Endless() ? k : std::min(k, n->loops);
}

void Tween::Play() {
  if (auto n = Node()) n->manager->Play(*n);
}
void Tween::Pause() {
  if (auto n = Node()) n->manager->Pause(*n);
}
void Tween::PlayForward() {
  if (auto n = Node()) n->manager->PlayForward(*n);
}
void Tween::PlayBackwards() {
  if (auto n = Node()) n->manager->PlayBackwards(*n);
}
void Tween::Restart() {
  if (auto n = Node()) n->manager->Restart(*n);
}
void Tween::Goto(float position, bool andPlay) {
  if (auto n = Node()) n->manager->Goto(*n, position, andPlay);
}
void Tween::Complete(bool withCallbacks) {
  if (auto n = Node()) n->manager->Complete(*n, withCallbacks);
}
void Tween::Kill(bool complete, bool withCallbacks) {
  if (auto n = Node()) n->manager->Kill(*n, complete, withCallbacks);
}

Tween& Tween::SetDelay(float seconds) {
  auto n = Changing(node_);
  if (!n || Refused(*n, "SetDelay")) return *this;
  // Negative delays count as 0.
  n->delay = std::max(0.0f, seconds);
  // Has to follow the write, so that the node works out its length from the new delay; SetLoops
  // does the same. SetEase has no such call, as an ease alters no length.
  n->LengthChanged();
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  auto n = Changing(node_);
  if (!n || Refused(*n, "SetEase")) return *this;
  n->ease = ease;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  auto n = Changing(node_);
  if (!n || Refused(*n, "SetLoops")) return *this;
  // Corrected before the test for endless loops, so -3 inside a sequence is accepted as 1, while
  // -1 there is refused.
  if (loops == 0 || loops < -1) {
    Log::Warning("[Tweening] SetLoops(" + std::to_string(loops) + ") plays the tween once");
    loops = 1;
  }
  // An endless element would leave a sequence without an end. The refusal returns before the
  // writes, so the loop count and loop type both stay as they were.
  if (loops == -1 && n->parent) {
    Log::Error("[Tweening] SetLoops(-1) refused: a tween inside a sequence cannot loop without end");
    return *this;
  }
  n->loops = loops;
  n->loopType = type;
  n->LengthChanged();
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (auto n = Changing(node_)) n->autoKill = autoKill;
  return *this;
}

Tween& Tween::SetId(TweenId id) {
  // An unset id is written only where an extras block exists already, to clear an earlier id;
  // otherwise there is nothing to clear and no block is made.
  if (auto n = Changing(node_))
    if (id.IsSet() || n->extras) n->Extra().id = std::move(id);
  return *this;
}

Tween& Tween::SetTarget(const Object* target) {
  if (auto n = Changing(node_)) {
    n->target = Ref<Object>(const_cast<Object*>(target));
    // The Ref gives null both for a tween without a target and for one whose target has been
    // destroyed; this flag tells the two apart.
    n->hasTarget = target != nullptr;
  }
  return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
  if (auto n = Changing(node_)) n->ignoreTimeScale = ignore;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  auto n = Changing(node_);
  if (!n || Refused(*n, "SetRelative")) return *this;
  // A sequence has no driver to tell, so there the call does nothing and logs nothing.
  if (n->kind == TweenNode::Kind::Tweener) {
    auto& t = static_cast<detail::TweenerNode&>(*n);
    if (t.driver) t.driver->SetRelative(relative);
  }
  return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
  auto n = Changing(node_);
  if (!n || Refused(*n, "SetSpeedBased")) return *this;
  // Sequences refuse speed-based tweens when they are added; this keeps the same rule for a tween
  // that is already inside one.
  if (n->kind != TweenNode::Kind::Tweener || n->parent) {
    Log::Error("[Tweening] SetSpeedBased refused: only a tween on its own can be speed-based");
    return *this;
  }
  n->speedBased = speedBased;
  return *this;
}

Tween& Tween::FromValue(const void* value, const std::type_info& type) {
  auto n = Changing(node_);
  if (!n || Refused(*n, "From")) return *this;
  // Stays false for a node that is not a tweener, for a tweener without a driver and for a driver
  // that turns the value down, so one error below covers the three cases.
  bool taken = false;
  if (n->kind == TweenNode::Kind::Tweener) {
    auto& t = static_cast<detail::TweenerNode&>(*n);
    taken = t.driver && t.driver->SetFrom(value, type);
  }
  if (!taken) Log::Error("[Tweening] From refused: the value is not of the tween's kind");
  return *this;
}

TweenId Tween::Id() const {
  auto n = Node();
  return n && n->extras ? n->extras->id : TweenId{};
}

// Null can mean a dead tween, no target or a destroyed target.
Object* Tween::Target() const {
  auto n = Node();
  return n ? n->target.Get() : nullptr;
}

// Makes a setter and its getter, such as OnUpdate and OnUpdateCallback. The setter replaces the
// earlier callback instead of adding to it, and is not refused after the start. The getter returns
// a copy, empty when the tween is dead.
#define KILN_TWEEN_CALLBACK(Name, field)                  \
  Tween& Tween::Name(TweenCallback callback) {            \
    if (auto n = Changing(node_)) n->field = std::move(callback); \
    return *this;                                         \
  }                                                       \
  TweenCallback Tween::Name##Callback() const {           \
    auto n = Node();                                      \
    return n ? n->field : TweenCallback{};                \
  }
// The same for the callbacks kept in the node's extras: setting none where there are
// none makes no block.
#define KILN_TWEEN_EXTRA_CALLBACK(Name, field)                             \
  Tween& Tween::Name(TweenCallback callback) {                             \
    if (auto n = Changing(node_))                                          \
      if (callback || n->extras) n->Extra().field = std::move(callback);   \
    return *this;                                                          \
  }                                                                        \
  TweenCallback Tween::Name##Callback() const {                            \
    auto n = Node();                                                       \
    return n && n->extras ? n->extras->field : TweenCallback{};            \
  }
KILN_TWEEN_EXTRA_CALLBACK(OnStart, onStart)
KILN_TWEEN_EXTRA_CALLBACK(OnPlay, onPlay)
KILN_TWEEN_CALLBACK(OnUpdate, onUpdate)
KILN_TWEEN_EXTRA_CALLBACK(OnStepComplete, onStepComplete)
KILN_TWEEN_CALLBACK(OnComplete, onComplete)
KILN_TWEEN_EXTRA_CALLBACK(OnKill, onKill)
#undef KILN_TWEEN_EXTRA_CALLBACK
#undef KILN_TWEEN_CALLBACK

void OnCompletion(Tween tween, TweenCallback then) {
  // Adds a callback behind the one already set, which a plain OnComplete would replace. On a dead
  // tween this reads as empty and the OnComplete below does nothing, so `then` is dropped without
  // being called.
  TweenCallback before = tween.OnCompleteCallback();
  if (!before) {
    tween.OnComplete(std::move(then));
    return;
  }
  // Repeated calls nest: after A, adding B and then C gives a callback that runs (A, B) and then
  // C, so the order of adding is kept. `before` is known to be set here, but `then` may be empty
  // and is tested when it runs.
  tween.OnComplete([before = std::move(before), then = std::move(then)] {
    before();
    if (then) then();
  });
}

}  // namespace kiln
