/*
 * Passes the engine's pause callback on to the ApplicationPause subscribers unchanged.
 */
#include "shell/scenes/SystemListener.h"

namespace Corvane::Scenes {

void SystemListener::OnApplicationPause(bool paused) { ApplicationPause.Raise(paused); }

}  // namespace Corvane::Scenes
