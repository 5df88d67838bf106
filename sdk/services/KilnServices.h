#pragma once
// Where the game finds the engine's online services. The default instance belongs to
// the current engine: made on first use (a LocalKilnServices over "<data>/sdk") and
// replaced when another engine is current, so every run and test starts afresh.
#include <memory>

#include "sdk/services/IKilnServices.h"

namespace Kiln::Services::Core {

class KilnServices {
 public:
  static IKilnServices& Instance();
  // Installs another instance for the current engine (tests).
  static void SetInstance(std::shared_ptr<IKilnServices> instance);
};

}  // namespace Kiln::Services::Core
