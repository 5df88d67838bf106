#pragma once
// The update prompt: the build number players should run, and the store pages of
// the game. While the running build is older the main menu shows its sticker.
#include <string>

#include "data/settings/BaseRemoteConfigSettings.h"
#include "engine/Event.h"

namespace Corvane::Models::Data::Settings::Update {

namespace Base = Corvane::Models::Data::Settings::Base;

class UpdateSettings : public Base::RemoteConfigSettings<UpdateSettings> {
 public:
  UpdateSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_update_settings", false, ""}) {}

  int ActualBuildVersion = 0;
  std::string AndroidStoreLink;
  // Configured, not used.
  std::string IOSStoreLink;

  const std::string& StoreLink() const { return AndroidStoreLink; }
  // The running build number is at least ActualBuildVersion.
  bool IsActualVersion() const;
  // Re-reads the layers (the registry calls it after every synchronisation) and
  // raises OnConfigInitializeWithNonActualVersion when the build is not actual.
  void Update() override;
  void RefreshSettings() { Update(); }

  // Static: the settings object is overwritten in place at every synchronisation.
  static inline kiln::Event<> OnConfigInitializeWithNonActualVersion;
};

KILN_FIELDS(UpdateSettings, ActualBuildVersion, AndroidStoreLink, IOSStoreLink)

}  // namespace Corvane::Models::Data::Settings::Update
