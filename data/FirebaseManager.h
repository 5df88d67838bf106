#pragma once
// The game's services object. When its scene starts it asks the SDK to check its
// dependencies, switches crash-report collection on, and, when the SDK is available,
// starts the first remote-config synchronisation; the start-up waits for
// DependenciesCheckFinished. The first end of a synchronisation starts segmentation,
// on the next frame.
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

  // The dependency check found the SDK available (false until it has answered, and
  // when the check failed).
  bool IsActivityFirebase = false;
  // The dependency check has answered, whatever it found. Stays set for the run.
  static inline bool DependenciesCheckFinished = false;
  // Raised once, right after DependenciesCheckFinished is set.
  static inline kiln::Event<> OnInitialize;

 protected:
  void Start() override;

 private:
  void OnDependenciesChecked(bool available);
  void OnFirstSyncFinish();

  kiln::Subscription firstSync_;
};

}  // namespace Corvane::Modules::FirebaseServices
