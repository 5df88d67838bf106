#pragma once
// Shader property ids the views tween.
#include "engine/media/Material.h"

namespace Utils {

class ShaderConsts {
 public:
  static constexpr const char* GrayscaleProperty = "_EffectAmount";  // 0 coloured, 1 grey
  static int GrayscaleId() {
    static const int id = kiln::Shader::PropertyToID(GrayscaleProperty);
    return id;
  }
};

}  // namespace Utils
