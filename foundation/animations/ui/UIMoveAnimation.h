#pragma once
// Moves the element by MoveAnchore's anchored position from where it was enabled;
// disabling puts it back.
#include "engine/Object.h"
#include "foundation/animations/ui/BaseUIAnimation.h"

namespace Corvane::Animations::UI {

class UIMoveAnimation : public BaseUIAnimation {
 public:
  kiln::Ref<kiln::RectTransform> MoveAnchore;

 protected:
  void BeforeEnable() override;
  void BeforeDisable() override;
  kiln::Tween GetAnimation() override;

 private:
  kiln::Vector2 startPosition_;
};

}  // namespace Corvane::Animations::UI
