/*
 * Loads the chosen skeleton data into the animation state and moves its tracks forward by frame
 * time.
 */
#include "engine/media/SkeletonPlayback.h"

#include "engine/Time.h"

namespace kiln {

void SkeletonPlayback::Initialize(bool overwrite) {
  // With the same data already set, running tracks survive unless overwrite is asked for.
  if (state_.Data() == skeletonDataAsset && !overwrite) return;
  state_.ClearTracks();
  state_.SetData(skeletonDataAsset);
  if (skeletonDataAsset && !startingAnimation.empty()) state_.SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonPlayback::Advance() {
  state_.Update((unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * timeScale);
}

}  // namespace kiln
