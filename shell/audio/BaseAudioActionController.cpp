/*
 * Passes requests to the assigned source, ignoring the index; without a source, nothing happens.
 */
#include "shell/audio/BaseAudioActionController.h"

namespace Corvane::Audio {

void BaseAudioActionController::Play(int /*index*/) {
  if (auto* source = audioSource.Get()) source->Play();
}

void BaseAudioActionController::Stop() {
  if (auto* source = audioSource.Get()) source->Stop();
}

}  // namespace Corvane::Audio
