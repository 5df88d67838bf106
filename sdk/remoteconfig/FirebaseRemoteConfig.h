#pragma once
// Where the game finds the remote-config service. The default instance belongs to
// the current engine: it is made on first use (a LocalRemoteConfig over
// "<data>/sdk") and goes away with that engine, so every run and every test starts
// from what is stored, not from what an earlier engine held in memory.
#include <memory>

#include "sdk/remoteconfig/IRemoteConfig.h"

namespace Firebase::RemoteConfig {

class FirebaseRemoteConfig {
 public:
  static IRemoteConfig& DefaultInstance();
  // Installs another instance for the current engine's life (tests: a scripted one).
  static void SetDefaultInstance(std::shared_ptr<IRemoteConfig> instance);
};

}  // namespace Firebase::RemoteConfig
