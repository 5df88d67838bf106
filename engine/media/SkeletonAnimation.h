#pragma once
// A skeletal animation in the world, advanced every frame by the scaled frame time
// (the unscaled one with `unscaledTime`) times its own `timeScale`. The starting
// animation is set when the object first wakes.
#include <string>

#include "engine/Component.h"
#include "engine/media/SkeletonPlayback.h"

namespace kiln {

class SkeletonAnimation : public Component, public SkeletonPlayback {
 public:
  std::string skin = "default";

 protected:
  void Awake() override { Initialize(false); }
  void Update() override { Advance(); }
};

}  // namespace kiln
