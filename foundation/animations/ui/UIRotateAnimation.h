#pragma once
// Rotates the element to TargetRotation from where it was enabled; disabling puts
// its rotation back.
#include "engine/Math.h"
#include "engine/tween/TweenTypes.h"
#include "foundation/animations/ui/BaseUIAnimation.h"

namespace Corvane::Animations::UI {

class UIRotateAnimation : public BaseUIAnimation {
 public:
  kiln::Vector3 TargetRotation{0, 0, 0};
  kiln::RotateMode rotateMode_ = kiln::RotateMode::Fast;

 protected:
  void BeforeEnable() override { startRotation_ = GetTransform().LocalEulerAngles(); }
  void BeforeDisable() override { GetTransform().SetLocalEulerAngles(startRotation_); }
  kiln::Tween GetAnimation() override;

 private:
  kiln::Vector3 startRotation_{0, 0, 0};
};

}  // namespace Corvane::Animations::UI
