/*
 * Builds the endless circle tween: Play goes through Prepare, whose Reset settles the start
 * position, then puts the object on the circle and keeps the tween in animation_.
 */
#include "foundation/animations/CircularMoveAnimation.h"

#include "engine/Transform.h"
#include "engine/tween/Shortcuts.h"

namespace Corvane::Animations {

void CircularMoveAnimation::Reset() {
  kiln::Transform& transform = GetTransform();
  if (originalPosition_ == kiln::Vector3{0, 0, 0})
    originalPosition_ = transform.LocalPosition();
  else
    transform.SetLocalPosition(originalPosition_);
}

void CircularMoveAnimation::Play(float circleRadius, float seconds, kiln::Ease ease) {
  Prepare();
  const kiln::Vector3 p = originalPosition_;
  const kiln::Vector3 left{p.x - circleRadius, p.y, p.z};
  GetTransform().SetLocalPosition(left);
  // The left point comes last because the tween sets off from there: centre (100, 50) with radius
  // 10 goes from (90, 50) through (100, 60), (110, 50) and (100, 40) back to (90, 50).
  std::vector<kiln::Vector3> points = {{p.x, p.y + circleRadius, p.z},
                                       {p.x + circleRadius, p.y, p.z},
                                       {p.x, p.y - circleRadius, p.z},
                                       left};
  animation_ = kiln::DoLocalPath(GetTransform(), std::move(points), seconds, kiln::PathType::CatmullRom,
                                 kiln::PathMode::Sidescroller2D, 10);
  animation_.SetEase(ease).SetLoops(-1);
}

}  // namespace Corvane::Animations
