/*
 * Gives the current engine its remote-config service, creating a local one when the binding is
 * empty.
 */
#include "sdk/remoteconfig/FirebaseRemoteConfig.h"

#include "engine/Application.h"
#include "sdk/EngineBinding.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"

namespace Firebase::RemoteConfig {

// The instance belongs to the current engine and goes with it.
IRemoteConfig& FirebaseRemoteConfig::DefaultInstance() {
  // A reference to the binding's own pointer, so the assignment below is what later calls find.
  auto& instance = LocalSdk::EngineBinding<IRemoteConfig>::Current();
  if (!instance) {
    LocalRemoteConfigSettings settings;
    settings.sdkDir = std::filesystem::path(kiln::Application::PersistentDataPath()) / "sdk";
    instance = std::make_shared<LocalRemoteConfig>(std::move(settings));
  }
  return *instance;
}

// Null clears the binding; the next DefaultInstance call then builds a local one.
void FirebaseRemoteConfig::SetDefaultInstance(std::shared_ptr<IRemoteConfig> instance) {
  LocalSdk::EngineBinding<IRemoteConfig>::Current() = std::move(instance);
}

}  // namespace Firebase::RemoteConfig
