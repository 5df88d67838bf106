/*
 * Hands the assigned action type to the shared audio controller, with -1 as the variant.
 */
#include "shell/audio/AudioActionView.h"

#include "shell/audio/AudioController.h"

namespace Corvane::Audio {

void AudioActionView::PlayAudio() { AudioController::Instance()->PlayAudioAction(audioActionType, -1); }

}  // namespace Corvane::Audio
