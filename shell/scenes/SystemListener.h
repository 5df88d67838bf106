#pragma once
// Tells its subscribers when the application goes to the background (true) and
// comes back (false).
#include "engine/Event.h"
#include "foundation/KilnSingleton.h"

namespace Corvane::Scenes {

class SystemListener : public Corvane::Utils::Singletons::KilnSingleton<SystemListener> {
 public:
  kiln::Event<bool> ApplicationPause;

 protected:
  void OnApplicationPause(bool paused) override;
};

}  // namespace Corvane::Scenes
