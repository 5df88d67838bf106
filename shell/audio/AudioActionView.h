#pragma once
// Plays one kind of sound when the scene's UI or animation events call PlayAudio.
#include "engine/Component.h"
#include "shell/audio/AudioActionType.h"

namespace Corvane::Audio {

class AudioActionView : public kiln::Component {
 public:
  // Scene-assigned.
  AudioActionType audioActionType = AudioActionType::None;

  // The type with a random variant.
  void PlayAudio();
};

}  // namespace Corvane::Audio
