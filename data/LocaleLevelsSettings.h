#pragma once
// The level pack of one language: "Resources" for the built-in pack, or the address
// of a pack archive, from the remote value "levels_" + code.
#include <string>

#include "data/settings/BaseRemoteConfigSettings.h"

namespace Corvane::Models::Data::Settings::GamePlay::Levels {

namespace Base = Corvane::Models::Data::Settings::Base;

class LocaleLevelsSettings : public Base::RemoteConfigSettings<LocaleLevelsSettings> {
 public:
  static constexpr const char* KeyRemoteConfigFormat = "levels_{0}";
  static constexpr const char* LocalePath = "GamePlay/Levels";
  static constexpr const char* DefaultUrl = "Resources";

  explicit LocaleLevelsSettings(std::string locale = "en")
      : RemoteConfigSettings(Base::RemoteConfigSetting{"levels_" + locale, false, LocalePath}),
        _keyRemoteConfig("levels_" + locale),
        _locale(std::move(locale)) {}

  const std::string& Locale() const { return _locale; }
  const std::string& KeyRemoteConfig() const { return _keyRemoteConfig; }

  // Configured: "Resources", or the absolute URL of the pack archive.
  std::string Url = DefaultUrl;
  // Configured: restart the language's current levels after a download.
  bool ForceUpdate = false;

 private:
  std::string _keyRemoteConfig;
  std::string _locale;
};

KILN_FIELDS(LocaleLevelsSettings, Url, ForceUpdate)

}  // namespace Corvane::Models::Data::Settings::GamePlay::Levels
