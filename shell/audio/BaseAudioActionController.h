#pragma once
// Serves one kind of sound request with its audio source.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/media/AudioSource.h"
#include "shell/audio/AudioActionType.h"

namespace Corvane::Audio {

class BaseAudioActionController : public kiln::Component {
 public:
  // Scene-assigned.
  AudioActionType audioActionType = AudioActionType::None;
  kiln::Ref<kiln::AudioSource> audioSource;

  // Plays the source; the index is for controllers with variants.
  virtual void Play(int index);
  virtual void Stop();
};

}  // namespace Corvane::Audio
