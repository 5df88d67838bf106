#pragma once
// A sound with several recorded variants. Each request plays on an idle copy of the
// template source (a new copy when all are busy), so variants of one action overlap;
// a copy goes back to the idle stack when its clip has run out (real time).
// Stop stops the template source only: copies that play run to the end of their clip.
#include <vector>

#include "engine/media/AudioClip.h"
#include "shell/audio/BaseAudioActionController.h"

namespace Corvane::Audio {

class VariantAudioActionController : public BaseAudioActionController {
 public:
  // Scene-assigned.
  int initAudioSourcePoolSize = 0;
  std::vector<kiln::AudioClipPtr> audioClipVariants;

  // index < 0 picks a variant at random; otherwise variant index modulo their number.
  // Without variants nothing plays (logged).
  void Play(int index) override;

  // Copies waiting for a request.
  size_t IdleSourceCount() const { return audioSourcePool_.size(); }

 protected:
  void Awake() override;

 private:
  kiln::AudioSource* CreateSourceCopy();
  void ReturnSource(kiln::Ref<kiln::AudioSource> source);

  std::vector<kiln::Ref<kiln::AudioSource>> audioSourcePool_;  // used as a stack
};

}  // namespace Corvane::Audio
