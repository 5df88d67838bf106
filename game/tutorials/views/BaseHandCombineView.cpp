/*
 * Places, turns and scales a hand from the setting's PointInfo each time the part is built. The
 * position is set first because the direction is measured from it.
 */
#include "game/tutorials/views/BaseHandCombineView.h"

#include <cmath>
#include <numbers>

#include "engine/Transform.h"
#include "game/tutorials/TutorialSetting.h"

namespace Corvane::Tutorials {

float BaseHandCombineView::AngleFromXAxis(kiln::Vector3 direction) {
  return std::atan2(direction.y, direction.x) * 180.0f / std::numbers::pi_v<float>;
}

void BaseHandCombineView::ReInit(TutorialSetting& setting, TutorialView& parentView) {
  CombineView::ReInit(setting, parentView);
  const auto info = setting.GetPointInfo();
  auto& transform = GetTransform();
  transform.SetPosition(info.point);
  // A pooled hand still has the rotation of its last use.
  transform.SetRotation(kiln::Quaternion::Euler({0, 0, 0}));
  kiln::Vector3 scale = setting.CopyTutorialScaleToHand() ? setting.GetTransform().LocalScale() : kiln::Vector3::One();
  const kiln::Vector3 zero{};
  // A look-at of exactly zero means no direction, so the hand stays unturned.
  if (!(info.lookAt.x == zero.x && info.lookAt.y == zero.y && info.lookAt.z == zero.z)) {
    // With the hand at (0, 0) and the look-at at (5, 0), the direction is (-5, 0) and the angle
    // 180, so y is flipped.
    const float angle = AngleFromXAxis(transform.Position() - info.lookAt);
    transform.SetLocalEulerAngles({0, 0, angle});
    if (std::fabs(angle) > 90) scale.y = -scale.y;
  }
  transform.SetLocalScale(scale);
}

}  // namespace Corvane::Tutorials
