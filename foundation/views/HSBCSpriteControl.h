#pragma once
// Drives the hue, saturation, brightness and contrast of the sprite renderer on its
// object: every frame the four values go into the renderer's own material.
#include "engine/Component.h"
#include "engine/media/SpriteRenderer.h"

namespace Corvane::Views::Utils {

class HSBCSpriteControl : public kiln::Component {
 public:
  static constexpr const char* kHueProperty = "_Hue";
  static constexpr const char* kBrightnessProperty = "_Brightness";
  static constexpr const char* kContrastProperty = "_Contrast";
  static constexpr const char* kSaturationProperty = "_Saturation";

  float hue = 0;
  float brightness = 0.5f;
  float contrast = 0.5f;
  float saturation = 0.5f;

 protected:
  void Update() override;

 private:
  kiln::SpriteRenderer* renderer_ = nullptr;  // a component of this object: lives as long
};

}  // namespace Corvane::Views::Utils
