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
  kiln::Ref<kiln::Image> _image;
};

inline kiln::Image* GrayscaleImage::GetImage() {
  if (!_image) _image = GetComponent<kiln::Image>();
  return _image.Get();
}

inline void GrayscaleImage::SetGrayscale(bool on) {
  if (kiln::Image* image = GetImage()) image->SetMaterial(on && grayscaleMaterial ? grayscaleMaterial : normalMaterial);
}

}  // namespace Corvane::Utils
