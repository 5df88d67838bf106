#pragma once
// Shows a slider's fill only while its value is above 0.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Corvane::Views::UI {

class SliderView : public kiln::Component {
 public:
  kiln::Ref<kiln::GameObject> sliderProgress;

  void OnValueChange(float value) {
    if (kiln::GameObject* fill = sliderProgress.Get()) fill->SetActive(value > 0);
  }
};

}  // namespace Corvane::Views::UI
