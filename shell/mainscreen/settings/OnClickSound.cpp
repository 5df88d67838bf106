/*
 * Forwards a pointer click to the audio controller as one audio action, and stays silent while no
 * controller exists.
 */
#include "shell/mainscreen/settings/OnClickSound.h"

#include "shell/audio/AudioController.h"

namespace Corvane::Views::MainScreen::Settings {

void OnClickSound::OnPointerClick(kiln::PointerEventData&) {
  using Corvane::Audio::AudioController;
  if (!AudioController::IsNull()) AudioController::Instance()->PlayAudioAction(audioActionType);
}

}  // namespace Corvane::Views::MainScreen::Settings
