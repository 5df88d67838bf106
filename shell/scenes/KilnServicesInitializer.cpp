/*
 * Requests the online services asynchronously and publishes the end of that request through a
 * static flag, which the intro scene polls.
 */
#include "shell/scenes/KilnServicesInitializer.h"

#include "engine/Log.h"
#include "sdk/services/KilnServices.h"

namespace Corvane::Scenes {

void KilnServicesInitializer::Awake() {
  // The flag is static, so a value left by an earlier instance must not pass for this request's
  // answer.
  InitializationCompleted = false;
  Kiln::Services::Core::InitializationOptions options;
  options.EnvironmentName = kEnvironment;
  Kiln::Services::Core::KilnServices::Instance().InitializeAsync(options, [](std::optional<std::string> error) {
    if (error)
      kiln::Log::Error("Kiln Gaming Services failed to initialize with error: " + *error + ".");
    else
      kiln::Log::Info("Kiln Gaming Services has been successfully initialized.");
    InitializationCompleted = true;
  });
}

}  // namespace Corvane::Scenes
