#pragma once
// The tweening library: tweens of any getter/setter, sequences, delayed calls, ids and
// targets. Shortcuts for engine properties are in engine/tween/Shortcuts.h.
//
//   kiln::Tween t = kiln::Tweening::To<float>([&] { return x; }, [&](float v) { x = v; }, 10.0f, 1.0f);
//   t.SetEase(kiln::Ease::InOutSine).SetDelay(0.2f).OnComplete([] { ... });
//   kiln::Sequence s = kiln::Tweening::NewSequence();
//   s.Append(t).AppendInterval(0.5f).AppendCallback([] { ... });
//
// The rules it keeps (each is pinned by a test under tests/engine/tween):
//
// Clock
// - Every playing root tween (one not inside a sequence) is moved once per frame, in
//   the engine's Tweens phase (after Update, before routines), in creation order, by
//   the frame's scaled delta, or its unscaled delta when set to ignore the time scale.
//   When two tweens drive one property in a frame, the one moved last wins.
// - A tween inside a sequence runs on its root's clock, pause state and direction; its
//   own ignore-time-scale setting has no effect.
// - A tween made between two frames gets the whole delta of the next one. A tween made
//   by a callback during an update is first moved by the next update: no time carries
//   over from the tween whose callback made it. The same holds for a paused tween that
//   a callback plays again (a queue handing on to its next tween).
// - One large frame handles everything a sequence passes, in timeline order, each
//   exactly once: inserted callbacks, nested starts and completions, loop ends, then
//   the sequence's own completion. Things at the same time go in insertion order; a
//   nested tween's completion counts as an element at its end time, in the place the
//   nested tween was inserted. Times within a microsecond of each other are the same
//   time, so the rounding of the sums that placed them (0.2 + 0.45 against 0.65) never
//   changes the order.
//
// Life
// - A new tween or sequence plays by itself from the next update unless it is paused
//   or put into a sequence before then.
// - Start values are read when the tween starts: after its delay, at its first
//   update, or when its sequence reaches it; never when it is made. Loops reuse the
//   start values of the first start. An explicit From value is written when From is
//   called and is the start value.
// - During a start delay nothing is read, written or raised.
// - A tween of zero length, and an empty sequence, finish in their first update, never
//   inside the call that made them. The first update raises OnStart and OnPlay, writes
//   the end values, raises what sits at time 0 and then OnComplete.
// - OnStart and OnPlay fire once in a tween's life, when it starts moving (after its
//   delay; for a nested tween when its sequence reaches it; for a tween made paused at
//   the first update after the Play that starts it), OnStart first. Pause and Play do
//   not raise them again.
// - OnComplete fires once per run to the end, after the last loop, with the values on
//   their end, before the automatic kill. A tween kept alive (SetAutoKill(false)) that
//   is played forward to its end again completes again; running backwards to the start
//   raises nothing and kills nothing.
// - OnKill fires on every kill: by a call (Kill, kill by id or target, KillAll), and the
//   automatic kill after a normal end, after OnComplete. Kill(complete = true) raises
//   OnComplete, then OnKill. A sequence's kill raises its nested tweens' OnKill first,
//   then its own. So clean-up put in OnKill runs however the tween stops. Two ends are
//   quiet: a tween whose target has been destroyed is killed at its next update
//   without callbacks (they would reach for the object that is gone; inside a sequence
//   it just stops writing and the sequence goes on), and the tweens an engine takes
//   with it when it goes.
// - OnUpdate fires after every update that moved the tween, the last one included;
//   OnStepComplete at the end of every loop.
//
// Values
// - Relative tweens end at (value at start) + by. Values are never rounded.
// - Yoyo loops run backwards on even-numbered loops by retracing the forward curve:
//   the ease is played in reverse, not mirrored.
// - Incremental loops carry on from the end of the last loop (tweens only; a
//   sequence's incremental loops restart).
// - Rotation: RotateMode::Fast takes the shortest way per axis; a half turn (exactly
//   180 degrees) goes the positive way.
// - Counting (Tweening::Count) reports each new whole value once, cut towards the start
//   value, so the end value is reported exactly at the end; the start value is not
//   reported; a frame that jumps reports only the value it lands on.
// - Punch tweens run on a linear clock unless an ease is set.
// - The default ease of a tween is kDefaultEase (OutQuad); sequences default to Linear.
//   An ease on a sequence warps its whole timeline: its nested tweens and callbacks
//   are reached when the warped position gets to them.
//
// Sequences
// - Duration() is the laid-out length of one loop (or all loops), counting the delays
//   of nested tweens but not the sequence's own start delay.
// - Nested tweens with a delay d inserted at t take up [t, t + d + duration].
// - A sequence never holds a tween with endless loops: such a tween is refused.
//   Loops of 0 or below other than -1 play once, with a warning; endless loops of
//   something that takes no time play once, with a warning.
// - Inserted callbacks fire when the playhead passes them moving forwards in the
//   sequence's timeline (once per loop); moving backwards passes them silently.
//
// Control
// - Play and Pause on a tween already playing or paused do nothing. Pause keeps the
//   time already spent, in the current loop too.
// - Complete jumps to the end inside the call, starting the tween first when it has not
//   started. With callbacks (the default) it raises, in timeline order, what it passes
//   over: start callbacks, inserted callbacks, nested completions; then OnComplete and
//   the automatic kill. Without, it writes the same end state and raises only the
//   tween's own OnComplete. On a complete, killed or endless tween it does nothing. On a
//   tween playing backwards, the end of its way is its start: it goes there and stops,
//   without OnComplete.
// - Pause or Play on a tween being completed is ignored. A callback that pauses, kills
//   or jumps its own root stops the update there: later callbacks wait for the next
//   update (or never run, when killed). Completing or killing a tween from inside its
//   own callbacks is safe and raises nothing twice.
// - Control calls on a tween inside a sequence (Play, Pause, Complete, Kill, ...) are
//   ignored with a warning: the sequence drives it. Its queries still answer.
// - A callback that throws is logged at error level with where it happened; the tween
//   carries on as if the callback had returned, and the other tweens still update.
//
// Ids and targets
// - Ids are texts (compared by value) or objects (by identity). Kill, Complete, Pause
//   and Play by id act on the active root tweens with that id; by target on the active
//   root tweens with that target. Ids and targets are kept apart: killing by id never
//   touches a tween whose target is that object, and the other way round. Nested tweens
//   are never matched on their own: to be found, a sequence carries the id or target.
// - A bulk call acts on the tweens that match when it starts; tweens made by the
//   callbacks it raises are left alone. It leaves out the root whose own update or
//   completion raised the call, so an animation whose first step stops its object's
//   tweens does not stop itself.
//
// Delayed calls run on scaled time unless told to ignore the time scale.
// Capacity (SetCapacity) is a starting size, not a kLimit: more tweens are always made,
// with one warning when the count first passes it.
#include <functional>
#include <type_traits>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/Drivers.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenId.h"

namespace kiln {

class Tweening {
 public:
  // A tween of the value behind getter and setter to `end` over `duration` seconds.
  // T is float, Vector2, Vector3 or Color.
  template <class T>
  static Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<detail::ValueSetter<T>> setter,
                  T end, float duration) {
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                      std::is_same_v<T, Color>,
                  "tweens drive float, Vector2, Vector3 or Color values");
    return detail::NewLerpTween<T>(std::move(getter), std::move(setter), end, duration);
  }
  // Turns the orientation behind getter and setter to `endEuler` (degrees).
  static Tween Rotate(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 endEuler,
                      float duration, RotateMode mode = RotateMode::Fast);
  // Swings the value around its start (see PunchDriver), ending on the start value.
  static Tween Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 by, float duration,
                     int vibrato = 10, float elasticity = 1);
  // Counts from `from` to `to`, calling `onValue` with each new whole value.
  static Tween Count(int from, int to, float duration, std::function<void(int)> onValue);
  // A tween that only waits; the driver does the writing.
  static Tween Make(std::unique_ptr<detail::ValueDriver> driver, float duration);

  static Sequence NewSequence();
  // Calls `call` once after `delay` seconds. Its OnComplete slot holds the call.
  static Tween DelayedCall(float delay, TweenCallback call, bool ignoreTimeScale = false);

  // By id or by target; each returns how many tweens it acted on.
  static int Kill(const TweenId& id, bool complete = false, bool withCallbacks = true);
  static int Complete(const TweenId& id, bool withCallbacks = true);
  static int Pause(const TweenId& id);
  static int Play(const TweenId& id);
  static int KillTarget(const Object* target, bool complete = false, bool withCallbacks = true);
  static int CompleteTarget(const Object* target, bool withCallbacks = true);
  // Kills every tween without completing it (OnKill fires, OnComplete does not).
  static int KillAll();

  static void SetCapacity(int tweens, int sequences);
  // Root tweens and sequences alive now.
  static int ActiveCount();
};

}  // namespace kiln
