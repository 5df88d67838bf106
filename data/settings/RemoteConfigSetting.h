#pragma once
#include <string>

namespace Corvane::Models::Data::Settings::Base {

// Names the remote key of a settings class (or of one of its properties) and where
// its built-in resource lies.
struct RemoteConfigSetting {
  // The remote-config key; also the name of the downloaded file and of the resource.
  std::string KeyRemoteConfig;
  // The built-in resource lies in the platform subfolder.
  bool DividedPlatform = false;
  // Subfolder of the built-in resource under "Settings/".
  std::string kLocalePath;

  static constexpr const char* Platform = "android";

  // "Settings/" [kLocalePath "/"] ["android/"] KeyRemoteConfig
  std::string PathLocaleFile() const {
    std::string path = "Settings/";
    if (!kLocalePath.empty()) path += kLocalePath + "/";
    if (DividedPlatform) path += std::string(Platform) + "/";
    return path + KeyRemoteConfig;
  }
};

}  // namespace Corvane::Models::Data::Settings::Base
