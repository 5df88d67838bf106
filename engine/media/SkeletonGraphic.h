#pragma once
// A skeletal animation drawn on a canvas (loading curtain, animated buttons): the
// same tracks and timing as SkeletonAnimation, on a UI graphic; `freeze` holds it.
#include "engine/media/SkeletonPlayback.h"
#include "engine/ui/Graphic.h"

namespace kiln {

class SkeletonGraphic : public Graphic, public SkeletonPlayback {
 public:
  bool freeze = false;

 protected:
  void Awake() override { Initialize(false); }
  void Update() override {
    if (!freeze) Advance();
  }
};

}  // namespace kiln
