#pragma once
// The game's services object: the remote-config component lives beside it.
#include "data/RemoteConfigManager.h"
#include "engine/Event.h"
#include "foundation/KilnSingleton.h"

namespace Corvane::Modules::FirebaseServices {

class FirebaseManager : public Corvane::Utils::Singletons::KilnSingleton<FirebaseManager> {
 public:
  // Scene-assigned remote-config component.
  kiln::Ref<Corvane::Modules::FirebaseServices::RemoteConfigManager> remoteConfigManager;

  // The remote-config component, or null when the scene gave none.
  Corvane::Modules::FirebaseServices::RemoteConfigManager* RemoteConfigManager() const {
    return remoteConfigManager.Get();
  }

  bool IsActivityFirebase = false;
  static inline bool DependenciesCheckFinished = false;
  static inline kiln::Event<> OnInitialize;
};

}  // namespace Corvane::Modules::FirebaseServices
