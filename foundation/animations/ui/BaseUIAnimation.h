#pragma once
// A one-shot animation of a UI element, played each time the element is enabled and
// killed (not completed) when it is disabled. Its tween carries the component as id.
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/Component.h"
#include "engine/ui/RectTransform.h"

namespace Corvane::Animations::UI {

class BaseUIAnimation : public kiln::Component {
 public:
  float Delay = 0;
  float Duration = 0.3f;
  kiln::Ease Ease = kiln::Ease::OutQuad;
  int Loops = 1;

  void PlayAnimation();
  void KillAnimation();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // What the subclass does before the base's enable and disable steps.
  virtual void BeforeEnable() {}
  virtual void BeforeDisable() {}
  virtual kiln::Tween GetAnimation() = 0;
  kiln::RectTransform* Rect();

 private:
  kiln::RectTransform* transform_ = nullptr;
};

}  // namespace Corvane::Animations::UI
