#pragma once
// Greys an image out by switching its material.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"

namespace Corvane::Utils {

class GrayscaleImage : public kiln::Component {
 public:
  kiln::MaterialPtr normalMaterial;
  kiln::MaterialPtr grayscaleMaterial;

  // The grey material when on and set, else the normal one (none: the default).
  void SetGrayscale(bool on);

 private:
  kiln::Image* GetImage();
  kiln::Ref<kiln::Image> image_;
};

inline kiln::Image* GrayscaleImage::GetImage() {
  if (!image_) image_ = GetComponent<kiln::Image>();
  return image_.Get();
}

inline void GrayscaleImage::SetGrayscale(bool on) {
  if (kiln::Image* image = GetImage()) image->SetMaterial(on && grayscaleMaterial ? grayscaleMaterial : normalMaterial);
}

}  // namespace Corvane::Utils
