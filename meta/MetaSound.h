#pragma once
// Plays a sound of the meta game's widgets, dialogs and animations; nothing when the
// scene has no audio controller.
#include "shell/audio/AudioActionType.h"
#include "shell/audio/AudioController.h"

namespace Corvane::Meta {

inline void PlaySound(Corvane::Audio::AudioActionType action) {
  if (auto* audio = Corvane::Audio::AudioController::Instance()) audio->PlayAudioAction(action);
}

}  // namespace Corvane::Meta
