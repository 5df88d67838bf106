#pragma once
// Greys a label out: its font material and its colour gradient, each switched only
// when both of its pair are set.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/RichTextLabel.h"

namespace Corvane::Utils {

class GrayscaleText : public kiln::Component {
 public:
  kiln::MaterialPtr normalMaterial;
  kiln::MaterialPtr grayscaleMaterial;
  kiln::ColorGradientPtr normalGradient;
  kiln::ColorGradientPtr grayscaleGradient;

  void SetGrayscale(bool on) {
    if (!label_) label_ = GetComponent<kiln::RichTextLabel>();
    kiln::RichTextLabel* label = label_.Get();
    if (!label) return;
    if (normalMaterial && grayscaleMaterial) label->SetFontMaterial(on ? grayscaleMaterial : normalMaterial);
    if (normalGradient && grayscaleGradient) label->SetColorGradientPreset(on ? grayscaleGradient : normalGradient);
  }

 private:
  kiln::Ref<kiln::RichTextLabel> label_;
};

}  // namespace Corvane::Utils
