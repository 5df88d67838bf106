#include "foundation/views/HSBCSpriteControl.h"

#include "engine/GameObject.h"

namespace Corvane::Views::Utils {

void HSBCSpriteControl::Update() {
  if (!renderer_) renderer_ = GetGameObject().GetComponent<kiln::SpriteRenderer>();
  if (!renderer_) return;
  kiln::Material& material = renderer_->material;
  material.SetFloat(HueProperty, hue);
  material.SetFloat(BrightnessProperty, brightness);
  material.SetFloat(ContrastProperty, contrast);
  material.SetFloat(SaturationProperty, saturation);
}

}  // namespace Corvane::Views::Utils
