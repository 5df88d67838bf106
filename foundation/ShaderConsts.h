#pragma once
// Shader property ids the views tween.
#include "engine/media/Material.h"

namespace Utils {

class ShaderConsts {
 public:
  static constexpr const char* kGrayscaleProperty = "_EffectAmount";  // 0 coloured, 1 grey
  static int GrayscaleId() {
    static const int id = kiln::Shader::PropertyToID(kGrayscaleProperty);
    return id;
  }
};

}  // namespace Utils
