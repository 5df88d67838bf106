#pragma once
// The downloaded config files, the remembered download URLs and versions, and the
// build's version table, for every remotely configured settings object.
#include <map>
#include <memory>
#include <string>

#include "data/settings/BaseRemoteConfigSettings.h"
#include "engine/Resources.h"

namespace Corvane::Modules::FirebaseServices {
class RemoteConfigManager;
}

namespace Corvane::Models::Data::Settings::Base {

class RemoteConfigUtils {
 public:
  // The remembered "version" query value of a key's last download.
  static constexpr const char* kVersionUrlKeyPrefix = "_versionUrlRemoteConfigManager:";
  // A key absent from the version table has this version.
  static constexpr int kDefaultConfigVersion = 0;

  // Files: <data>/Settings/<key>.json. The folder is created when missing.
  static bool HasFile(const std::string& key);
  static void SaveFile(const std::string& key, const std::string& text);
  static std::string GetFile(const std::string& key);
  static void DeleteFile(const std::string& key);
  // Removes one layer of the object's key: the downloaded file when there is one, else
  // the activated remote value; then, with withConfigUpdate, applies the layers again.
  static void DeleteConfigFile(BaseRemoteConfigSettings& config, bool withConfigUpdate);

  static std::string LastLoadedConfigUrl(const std::string& key);
  // Does not flush: the URL reaches storage with the next flushing write.
  static void SetLastLoadedConfigUrl(const std::string& key, const std::string& url);
  // Remembers a URL that differs (ignoring letter case) and raises the new-config flag.
  static void UpdateLoadedConfigInfo(const std::string& key, const std::string& url);
  static bool IsNewConfig(const std::string& key);
  static void SetIsNewConfig(const std::string& key, bool value);
  static void NewConfigProcessed(const std::string& key) { SetIsNewConfig(key, false); }
  static int GetVersionUrl(const std::string& key);
  static void SetVersionUrl(const std::string& key, int version);

  // The build's version table "Settings/ConfigVersions" (read once).
  static const std::map<std::string, int>& LocalVersions();
  static int GetLocalVersion(const std::string& key);
  // Whether the URL's path (query and fragment aside) names the build's version of the
  // key: "_v<digits>.json" at its end, any letter case, no digits meaning 0; a path
  // without it matches only version 0.
  static bool IsVersionEquals(const std::string& key, const std::string& url);
  // A well-formed absolute URI ("https://host/path?query").
  static bool IsAbsoluteUri(const std::string& text);

  // The remote-config component of the services object, or null.
  static Corvane::Modules::FirebaseServices::RemoteConfigManager* Manager();
  // The remote-config value of a key, empty without a manager.
  static std::string RemoteValue(const std::string& key);

  template <class T>
  static bool HasRemoteConfigSetting(RemoteConfigSetting& out) {
    T probe;
    return probe.GetRemoteConfigSetting(out);
  }
  template <class T>
  static bool HasRemoteConfigSetting(const T& config, RemoteConfigSetting& out) {
    return config.GetRemoteConfigSetting(out);
  }
  // A new T from its built-in resource; null when T has no attribute.
  template <class T>
  static std::unique_ptr<T> GetInBuildConfig() {
    auto config = std::make_unique<T>();
    RemoteConfigSetting setting;
    if (!config->GetRemoteConfigSetting(setting)) return nullptr;
    if (const std::string* text = InBuildText(setting.PathLocaleFile())) config->ApplyJson(*text);
    return config;
  }
  static void OverwriteConfigByInBuildData(BaseRemoteConfigSettings& config);
  // The text of a built-in config resource, read once per run (resources never change
  // while the game runs); null when there is none.
  static const std::string* InBuildText(const std::string& path);

  // Forgets the version table, and with it the built-in texts read so far (tests swap
  // resources).
  static void ResetLocalVersions();
};

}  // namespace Corvane::Models::Data::Settings::Base
