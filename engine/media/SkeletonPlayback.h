#pragma once
// What the world and UI skeletal-animation components share: the data asset, the
// starting animation, the timing switches and the tracks they advance.
#include <string>

#include "engine/media/AnimationState.h"

namespace kiln {

class SkeletonPlayback {
 public:
  SkeletonDataAssetPtr skeletonDataAsset;
  std::string startingAnimation;
  bool startingLoop = false;
  float timeScale = 1;
  bool unscaledTime = false;

  AnimationState& GetAnimationState() { return state_; }
  // Takes `skeletonDataAsset` again; with `overwrite` the tracks start afresh. The
  // starting animation, when named, goes on track 0.
  void Initialize(bool overwrite);
  bool IsValid() const { return state_.Data() != nullptr; }
  // Advances the tracks by this frame's time.
  void Advance();

 private:
  AnimationState state_;
};

}  // namespace kiln
