/*
 * Copies the four public values into the material on each update without checking for changes, so
 * a value set from outside takes effect at the next one.
 */
#include "foundation/views/HSBCSpriteControl.h"

#include "engine/GameObject.h"

namespace Corvane::Views::Utils {

void HSBCSpriteControl::Update() {
  if (!renderer_) renderer_ = GetGameObject().GetComponent<kiln::SpriteRenderer>();
  if (!renderer_) return;
  kiln::Material& material = renderer_->material;
  material.SetFloat(kHueProperty, hue);
  material.SetFloat(kBrightnessProperty, brightness);
  material.SetFloat(kContrastProperty, contrast);
  material.SetFloat(kSaturationProperty, saturation);
}

}  // namespace Corvane::Views::Utils
