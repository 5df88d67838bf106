/*
 * Builds tweens of a transform's position, scale and rotation on top of the generic makers in
 * Tweening. A shortcut chooses a property and a space, turns them into getter and setter closures,
 * and hands these to a maker, tagging the result with the transform as its target. The closures
 * carry their own Ref, so a running tween needs nothing from the shortcut that made it. The
 * PathTween setters work the other way round: they look up the path driver inside an existing node
 * and change it in place.
 */
#include "engine/tween/Shortcuts.h"

#include "engine/tween/TweenNode.h"

namespace kiln {
namespace {
using Getter3 = std::function<Vector3()>;
using Setter3 = std::function<void(Vector3)>;

// Read and write one vector property of a transform that may be destroyed meanwhile.
struct Property {
  Ref<Transform> ref;
  // The two pointers must name the same property in the same space: an axis write reads through
  // get and stores through set, so a mismatched pair would copy one property's other axes into the
  // other.
  Vector3 (Transform::*get)() const;
  void (Transform::*set)(Vector3);

  Getter3 Getter() const {
    // Captures copies of the members rather than this, because the Property is a temporary or a
    // local of the shortcut and the tween outlives it. A destroyed transform reads as the zero
    // vector.
    return [r = ref, g = get] { return r ? (r.Get()->*g)() : Vector3{}; };
  }
  Setter3 Setter() const {
    return [r = ref, s = set](Vector3 v) {
      if (Transform* t = r.Get()) (t->*s)(v);
    };
  }
  // One axis (0, 1 or 2), the others kept as they are at each write.
  std::function<float()> AxisGetter(int axis) const {
    return [r = ref, g = get, axis] {
      if (!r) return 0.0f;
      Vector3 v = (r.Get()->*g)();
      // An axis other than 0 or 1 falls through to z.
      return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
    };
  }
  std::function<void(float)> AxisSetter(int axis) const {
    return [r = ref, g = get, s = set, axis](float value) {
      Transform* t = r.Get();
      if (!t) return;
      // Reads the vector afresh, so that DoMoveX and DoMoveY can run together on one transform; a
      // vector remembered from the start would undo the other tween's writes. With (1, 2, 3), axis
      // 1 and value 5, it stores (1, 5, 3).
      Vector3 v = (t->*g)();
      (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
      (t->*s)(v);
    };
  }
};

Property WorldPosition(Transform& t) { return {Ref<Transform>(&t), &Transform::Position, &Transform::SetPosition}; }
Property LocalPosition(Transform& t) {
  return {Ref<Transform>(&t), &Transform::LocalPosition, &Transform::SetLocalPosition};
}
Property LocalScale(Transform& t) { return {Ref<Transform>(&t), &Transform::LocalScale, &Transform::SetLocalScale}; }

// The transform p was made from must be t itself: the closures write through p's Ref while the
// target is set from t, and nothing compares the two.
Tween Vector(Transform& t, const Property& p, Vector3 end, float duration) {
  return Tweening::To<Vector3>(p.Getter(), p.Setter(), end, duration).SetTarget(&t);
}
Tween Axis(Transform& t, const Property& p, int axis, float end, float duration) {
  return Tweening::To<float>(p.AxisGetter(axis), p.AxisSetter(axis), end, duration).SetTarget(&t);
}

// Uses its own closures because Property handles vectors, not quaternions. Both capture the same
// flag, so the tween reads and writes one space.
Tween Rotation(Transform& t, bool local, Vector3 end, float duration, RotateMode mode) {
  Ref<Transform> r(&t);
  std::function<Quaternion()> get = [r, local] {
    // Identity stands in for a destroyed transform, so that the maker still receives a valid
    // rotation.
    if (!r) return Quaternion::Identity();
    return local ? r->LocalRotation() : r->Rotation();
  };
  std::function<void(Quaternion)> set = [r, local](Quaternion q) {
    if (Transform* x = r.Get()) local ? x->SetLocalRotation(q) : x->SetRotation(q);
  };
  return Tweening::Rotate(std::move(get), std::move(set), end, duration, mode).SetTarget(&t);
}

PathTween Path(Transform& t, bool local, std::vector<Vector3> points, float duration, PathType type, PathMode mode,
               int resolution) {
  Property p = local ? LocalPosition(t) : WorldPosition(t);
  Ref<Transform> r(&t);
  // Turns the object in the space its points are given in, so a local path under a rotated parent
  // also faces along the way as that parent sees it.
  std::function<void(Quaternion)> turn = [r, local](Quaternion q) {
    if (Transform* x = r.Get()) local ? x->SetLocalRotation(q) : x->SetRotation(q);
  };
  auto driver = std::make_unique<detail::PathDriver>(p.Getter(), p.Setter(), std::move(turn), std::move(points),
                                                     type, mode, resolution);
  // PathTween wraps a copy of the handle to the same node; it adds the path setters and no state
  // of its own.
  return PathTween(Tweening::Make(std::move(driver), duration).SetTarget(&t));
}

// Gives null for a dead tween, a sequence or callback, and a tweener with another driver.
// PathTween can be constructed from an arbitrary Tween, so the setters rely on this to do nothing
// there. The kind is tested before the static_cast because the driver is a member of TweenerNode.
// The result is a bare pointer that does not keep the node alive: use it at once and do not store
// it.
detail::PathDriver* PathDriverOf(const Tween& t) {
  auto n = t.Node();
  if (!n || n->kind != detail::TweenNode::Kind::Tweener) return nullptr;
  return dynamic_cast<detail::PathDriver*>(static_cast<detail::TweenerNode&>(*n).driver);
}
}  // namespace

PathTween& PathTween::SetLookAhead(float lookAhead) {
  // Unlike SetEase or SetDelay, this is not refused after the start, so the look-ahead of a
  // running path can be changed.
  if (auto* d = PathDriverOf(*this)) d->SetLookAhead(lookAhead);
  return *this;
}

PathTween& PathTween::OnWaypointChange(std::function<void(int)> callback) {
  if (auto* d = PathDriverOf(*this)) d->SetWaypointCallback(std::move(callback));
  return *this;
}

Tween DoMove(Transform& t, Vector3 end, float d) { return Vector(t, WorldPosition(t), end, d); }
Tween DoMoveX(Transform& t, float end, float d) { return Axis(t, WorldPosition(t), 0, end, d); }
Tween DoMoveY(Transform& t, float end, float d) { return Axis(t, WorldPosition(t), 1, end, d); }
Tween DoMoveZ(Transform& t, float end, float d) { return Axis(t, WorldPosition(t), 2, end, d); }
Tween DoLocalMove(Transform& t, Vector3 end, float d) { return Vector(t, LocalPosition(t), end, d); }
Tween DoLocalMoveX(Transform& t, float end, float d) { return Axis(t, LocalPosition(t), 0, end, d); }
Tween DoLocalMoveY(Transform& t, float end, float d) { return Axis(t, LocalPosition(t), 1, end, d); }
Tween DoLocalMoveZ(Transform& t, float end, float d) { return Axis(t, LocalPosition(t), 2, end, d); }

Tween DoScale(Transform& t, Vector3 end, float d) { return Vector(t, LocalScale(t), end, d); }
// All three axes end on the same value even if they started unequal: from (1, 2, 1) with end 3 the
// scale reaches (3, 3, 3).
Tween DoScale(Transform& t, float end, float d) { return Vector(t, LocalScale(t), {end, end, end}, d); }
Tween DoScaleX(Transform& t, float end, float d) { return Axis(t, LocalScale(t), 0, end, d); }
Tween DoScaleY(Transform& t, float end, float d) { return Axis(t, LocalScale(t), 1, end, d); }
Tween DoScaleZ(Transform& t, float end, float d) { return Axis(t, LocalScale(t), 2, end, d); }

Tween DoRotate(Transform& t, Vector3 end, float d, RotateMode mode) { return Rotation(t, false, end, d, mode); }
Tween DoLocalRotate(Transform& t, Vector3 end, float d, RotateMode mode) { return Rotation(t, true, end, d, mode); }

// Punches the local position, so an object whose parent moves meanwhile is still carried along by
// it.
Tween DoPunchPosition(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
  Property p = LocalPosition(t);
  return Tweening::Punch(p.Getter(), p.Setter(), punch, d, vibrato, elasticity).SetTarget(&t);
}
Tween DoPunchScale(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
  Property p = LocalScale(t);
  return Tweening::Punch(p.Getter(), p.Setter(), punch, d, vibrato, elasticity).SetTarget(&t);
}
// Punch takes vectors, so the rotation passes through local Euler angles in both directions
// instead of the quaternion closures of Rotation.
Tween DoPunchRotation(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
  Ref<Transform> r(&t);
  Getter3 get = [r] { return r ? r->LocalEulerAngles() : Vector3{}; };
  Setter3 set = [r](Vector3 e) {
    if (Transform* x = r.Get()) x->SetLocalEulerAngles(e);
  };
  return Tweening::Punch(std::move(get), std::move(set), punch, d, vibrato, elasticity).SetTarget(&t);
}

PathTween DoPath(Transform& t, std::vector<Vector3> w, float d, PathType type, PathMode mode, int resolution) {
  return Path(t, false, std::move(w), d, type, mode, resolution);
}
PathTween DoLocalPath(Transform& t, std::vector<Vector3> w, float d, PathType type, PathMode mode, int resolution) {
  return Path(t, true, std::move(w), d, type, mode, resolution);
}

}  // namespace kiln
