#pragma once
// Hands a freshly built sequence to a stream of the animation controller.
#include "engine/tween/Tween.h"
#include "shell/AnimationStreamType.h"

namespace Corvane::Utils::Animations {

class AnimationControllerExtensions {
 public:
  static void AddToStream(kiln::Tween sequence, AnimationStreamType stream);
  static void AddToStreamParallel(kiln::Tween sequence, AnimationStreamType stream);
};

}  // namespace Corvane::Utils::Animations
