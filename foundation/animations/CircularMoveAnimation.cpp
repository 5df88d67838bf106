#include "foundation/animations/CircularMoveAnimation.h"

#include "engine/Transform.h"
#include "engine/tween/Shortcuts.h"

namespace Corvane::Animations {

void CircularMoveAnimation::Reset() {
  kiln::Transform& transform = GetTransform();
  if (_originalPosition == kiln::Vector3{0, 0, 0})
    _originalPosition = transform.LocalPosition();
  else
    transform.SetLocalPosition(_originalPosition);
}

void CircularMoveAnimation::Play(float circleRadius, float seconds, kiln::Ease ease) {
  Prepare();
  const kiln::Vector3 p = _originalPosition;
  const kiln::Vector3 left{p.x - circleRadius, p.y, p.z};
  GetTransform().SetLocalPosition(left);
  std::vector<kiln::Vector3> points = {{p.x, p.y + circleRadius, p.z},
                                       {p.x + circleRadius, p.y, p.z},
                                       {p.x, p.y - circleRadius, p.z},
                                       left};
  _animation = kiln::DoLocalPath(GetTransform(), std::move(points), seconds, kiln::PathType::CatmullRom,
                                 kiln::PathMode::Sidescroller2D, 10);
  _animation.SetEase(ease).SetLoops(-1);
}

}  // namespace Corvane::Animations
