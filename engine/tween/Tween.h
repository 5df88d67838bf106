#pragma once
// A handle to a tween or a sequence. Copies are cheap and all refer to the same tween.
//
// A handle never keeps its tween alive and never reaches another tween: once the
// tween is killed (by a call, by the automatic kill after its end, by its engine going
// away) every query answers "inactive" and every call does nothing, even when newer
// tweens have been made since. The rules the library follows are listed in
// engine/tween/Tweening.h.
#include <memory>
#include <typeinfo>

#include "engine/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodePool.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenTypes.h"

namespace kiln {

namespace detail {
class TweenNode;
}

class Tween {
 public:
  Tween() = default;

  // Queries.
  bool IsActive() const;    // not killed
  bool IsPlaying() const;   // active, not paused, not complete (true after Play, before the first update)
  bool IsComplete() const;  // reached its end (tweens kept alive with SetAutoKill(false))
  bool IsBackwards() const;
  bool IsNested() const;  // driven by a sequence
  // Seconds since the start, after the start delay; with or without the loops already run.
  float Elapsed(bool includeLoops = true) const;
  // Length of one loop, or of all loops (infinite for endless loops). The tween's own
  // start delay is not counted; delays of tweens inside a sequence are.
  float Duration(bool includeLoops = true) const;
  float Delay() const;
  int Loops() const;
  int CompletedLoops() const;

  // Control (on a tween inside a sequence these are ignored, with a warning).
  void Play();   // resumes where it is; does nothing when already playing
  void Pause();  // keeps position and values
  void PlayForward();
  void PlayBackwards();
  void Restart();  // back to the start (start values are not read again) and play
  // Jumps to `position` seconds (after the delay, loops included) without raising what
  // it passes over, then plays or stays paused.
  void Goto(float position, bool andPlay = false);
  // Jumps to the end inside the call and raises OnComplete. With `withCallbacks` the
  // callbacks the jump passes over fire too, in timeline order; without, only this
  // tween's OnComplete does.
  void Complete(bool withCallbacks = true);
  // Stops now and raises OnKill; with `complete`, completes first (as Complete).
  void Kill(bool complete = false, bool withCallbacks = true);

  // Settings. Timing (delay, loops, ease, relative, speed, from) is fixed once the
  // tween has started; ids, targets, callbacks and auto-kill can change any time.
  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetAutoKill(bool autoKill);
  Tween& SetId(TweenId id);
  // The object the tween acts on, held weakly. Made by a shortcut, a tween carries the
  // object it animates.
  Tween& SetTarget(const Object* target);
  Tween& SetIgnoreTimeScale(bool ignore = true);
  // The end value is added to the value read at the start.
  Tween& SetRelative(bool relative = true);
  // The duration given at creation is a speed (units per second).
  Tween& SetSpeedBased(bool speedBased = true);
  // Starts from `value` instead of the current one; the value is written at once.
  template <class T>
  Tween& From(T value) {
    return FromValue(&value, typeid(T));
  }

  // A copy: the tween may change its id, or go, while the caller holds it.
  TweenId Id() const;
  Object* Target() const;

  // Callbacks, one slot each: setting one replaces the previous one.
  Tween& OnStart(TweenCallback callback);
  Tween& OnPlay(TweenCallback callback);
  Tween& OnUpdate(TweenCallback callback);
  Tween& OnStepComplete(TweenCallback callback);
  Tween& OnComplete(TweenCallback callback);
  Tween& OnKill(TweenCallback callback);
  TweenCallback OnStartCallback() const;
  TweenCallback OnPlayCallback() const;
  TweenCallback OnUpdateCallback() const;
  TweenCallback OnStepCompleteCallback() const;
  TweenCallback OnCompleteCallback() const;
  TweenCallback OnKillCallback() const;

  // Same tween.
  friend bool operator==(const Tween& a, const Tween& b) {
    return !a.node_.owner_before(b.node_) && !b.node_.owner_before(a.node_);
  }

  // Internal.
  explicit Tween(detail::NodeWeak<detail::TweenNode> node) : node_(std::move(node)) {}
  detail::NodeRef<detail::TweenNode> Node() const;
  // The node as Node() finds it, with its times not brought up to date: for a call that
  // reads none of them, or that changes the node and so drops its root's record, which
  // writes them back anyway.
  detail::NodeRef<detail::TweenNode> LiveNode() const;

 protected:
  friend class Sequence;  // takes the node of the tween it is handed
  Tween& FromValue(const void* value, const std::type_info& type);
  detail::NodeWeak<detail::TweenNode> node_;
};

// Adds `then` after the tween's current OnComplete: the old callback runs first.
void OnCompletion(Tween tween, TweenCallback then);

}  // namespace kiln
