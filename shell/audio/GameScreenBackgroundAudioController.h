#pragma once
// The game screen's music: its clips in a shuffled order, one after another, for as
// long as the layer stays active.
#include <vector>

#include "engine/media/AudioClip.h"
#include "shell/audio/BaseBackgroundAudioController.h"

namespace Corvane::Audio {

class GameScreenBackgroundAudioController : public BaseBackgroundAudioController {
 public:
  // Scene-assigned.
  std::vector<kiln::AudioClipPtr> backgroundClips;

  const std::vector<kiln::AudioClipPtr>& ShuffledClips() const { return shuffledBackgroundClips_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  std::vector<kiln::AudioClipPtr> shuffledBackgroundClips_;
  int currentBackgroundClipIndex_ = 0;
  bool reportedNoClips_ = false;
};

}  // namespace Corvane::Audio
