/*
 * Turns the public tweening calls into nodes and manager operations. The calls that make something
 * build a node, take a handle to it and then register the node with the current TweenManager,
 * which is looked up anew on each call. The calls that act by id or target go through ForMatching,
 * which gathers the matching nodes and applies one manager operation to each. No state is kept
 * here: nodes and manager hold it all.
 */
#include "engine/tween/Tweening.h"

#include <algorithm>

#include "engine/tween/NodePool.h"
#include "engine/tween/TweenManager.h"

namespace kiln {
namespace {
using detail::TweenManager;
using detail::TweenNode;

// Matches are gathered before any operation runs, so callbacks raised by `op` do not change the
// list being walked. The result counts operations made, not matches found: with three matches, if
// the first one's callback kills the third, it returns 2.
template <class Op>
int ForMatching(const std::function<bool(const TweenNode&)>& match, Op op) {
  auto& m = TweenManager::Current();
  auto found = m.Matching(match);
  int n = 0;
  for (auto& node : found) {
    if (node->killed) continue;  // an earlier one's callbacks may have killed it
    op(m, *node);
    ++n;
  }
  return n;
}

// An unset id matches nothing, rather than every tween without an id. The extras block exists only
// once a setting has needed it, so it is tested before its id is read.
std::function<bool(const TweenNode&)> ById(const TweenId& id) {
  return [id](const TweenNode& n) { return id.IsSet() && n.extras && n.extras->id == id; };
}

std::function<bool(const TweenNode&)> ByTarget(const Object* target) {
  return [target](const TweenNode& n) { return target && n.hasTarget && n.target.Get() == target; };
}
}  // namespace

// A negative duration becomes 0. The handle takes its reference before the move, because `node` is
// given up to the manager on registration.
Tween detail::AdoptTween(NodeRef<TweenerNode> node, float duration) {
  node->duration = std::max(0.0f, duration);
  Tween t(node);
  node->manager->Register(std::move(node));
  return t;
}

// The driver is a member of the LerpNode, so unlike AdoptTween's callers this needs no separately
// allocated driver.
template <class T>
Tween detail::NewLerpTween(std::function<T()>&& getter, ValueSetter<T>&& setter, T end, float duration) {
  TweenManager& m = TweenManager::Current();
  auto node = NewNode<LerpNode<T>>(&m, std::move(getter), std::move(setter), end);
  node->duration = std::max(0.0f, duration);
  Tween t(node);
  m.Register(std::move(node));
  return t;
}
// The template's body is visible only in this source file, so a further value type needs its own
// line here or its callers will not link.
template Tween detail::NewLerpTween<float>(std::function<float()>&&, ValueSetter<float>&&, float, float);
template Tween detail::NewLerpTween<Vector2>(std::function<Vector2()>&&, ValueSetter<Vector2>&&, Vector2, float);
template Tween detail::NewLerpTween<Vector3>(std::function<Vector3()>&&, ValueSetter<Vector3>&&, Vector3, float);
template Tween detail::NewLerpTween<Color>(std::function<Color()>&&, ValueSetter<Color>&&, Color, float);

Tween Tweening::Make(std::unique_ptr<detail::ValueDriver> driver, float duration) {
  return detail::AdoptTween(detail::NewNode<detail::TweenerNode>(&TweenManager::Current(), std::move(driver)), duration);
}

Tween Tweening::Rotate(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 endEuler,
                       float duration, RotateMode mode) {
  return Make(std::make_unique<detail::RotationDriver>(std::move(getter), std::move(setter), endEuler, mode),
              duration);
}

Tween Tweening::Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 by,
                      float duration, int vibrato, float elasticity) {
  return Make(std::make_unique<detail::PunchDriver>(std::move(getter), std::move(setter), by, vibrato, elasticity),
              duration);
}

Tween Tweening::Count(int from, int to, float duration, std::function<void(int)> onValue) {
  return Make(std::make_unique<detail::CountDriver>(from, to, std::move(onValue)), duration).SetEase(Ease::Linear);
}

Sequence Tweening::NewSequence() {
  auto& m = TweenManager::Current();
  auto node = detail::NewNode<detail::SequenceNode>(&m);
  Sequence s(node);
  m.Register(std::move(node));
  return s;
}

// The wait is the duration of a tween with no driver, not its `delay` field: a delay of 1.5 gives
// duration 1.5 and a Total() of 1.5. The call runs as the tween's OnComplete.
Tween Tweening::DelayedCall(float delay, TweenCallback call, bool ignoreTimeScale) {
  Tween t = Make(nullptr, delay);
  t.SetEase(Ease::Linear).SetIgnoreTimeScale(ignoreTimeScale).OnComplete(std::move(call));
  return t;
}

int Tweening::Kill(const TweenId& id, bool complete, bool withCallbacks) {
  return ForMatching(ById(id), [&](TweenManager& m, TweenNode& n) { m.Kill(n, complete, withCallbacks); });
}

int Tweening::Complete(const TweenId& id, bool withCallbacks) {
  return ForMatching(ById(id), [&](TweenManager& m, TweenNode& n) { m.Complete(n, withCallbacks); });
}

int Tweening::Pause(const TweenId& id) {
  return ForMatching(ById(id), [](TweenManager& m, TweenNode& n) { m.Pause(n); });
}

int Tweening::Play(const TweenId& id) {
  return ForMatching(ById(id), [](TweenManager& m, TweenNode& n) { m.Play(n); });
}

int Tweening::KillTarget(const Object* target, bool complete, bool withCallbacks) {
  return ForMatching(ByTarget(target), [&](TweenManager& m, TweenNode& n) { m.Kill(n, complete, withCallbacks); });
}

int Tweening::CompleteTarget(const Object* target, bool withCallbacks) {
  return ForMatching(ByTarget(target), [&](TweenManager& m, TweenNode& n) { m.Complete(n, withCallbacks); });
}

int Tweening::KillAll() {
  auto& m = TweenManager::Current();
  // Read before the kill, so the result tells how many were active beforehand.
  int n = static_cast<int>(m.ActiveRoots());
  m.KillAll();
  return n;
}

void Tweening::SetCapacity(int tweens, int sequences) {
  // Clamped before the cast, since -1 converted to size_t would become an enormous capacity.
  TweenManager::Current().SetCapacity(static_cast<size_t>(std::max(0, tweens)),
                                      static_cast<size_t>(std::max(0, sequences)));
}

int Tweening::ActiveCount() { return static_cast<int>(TweenManager::Current().ActiveRoots()); }

}  // namespace kiln
