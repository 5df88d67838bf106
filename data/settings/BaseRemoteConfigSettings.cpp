/*
 * Picks where a settings object's values come from and applies them. Initialize runs first and
 * discards a downloaded file that no longer matches the last loaded URL, so that Update does not
 * read it. Update looks at the remote value of the key and either applies it directly or hands
 * over to UpdatePropertySettings, which tries the file and then the built-in text. The state lives
 * in RemoteConfigUtils under the key, so both passes must use the same key.
 */
#include "data/settings/BaseRemoteConfigSettings.h"

#include "data/settings/RemoteConfigUtils.h"
#include "engine/Resources.h"

namespace Corvane::Models::Data::Settings::Base {

// On false, out is left untouched, so callers must test the result before reading it.
bool BaseRemoteConfigSettings::GetRemoteConfigSetting(RemoteConfigSetting& out) const {
  if (!attribute_) return false;
  out = *attribute_;
  return true;
}

void BaseRemoteConfigSettings::Initialize() {
  RemoteConfigSetting setting;
  if (!GetRemoteConfigSetting(setting)) return;
  const std::string& key = setting.KeyRemoteConfig;
  std::string url = RemoteConfigUtils::LastLoadedConfigUrl(key);
  // With no URL recorded, a file survives only if its local version is 0: version 3 is deleted,
  // version 0 stays. With a URL recorded, the version comparison alone decides.
  bool keep = url.empty() ? (!RemoteConfigUtils::HasFile(key) || RemoteConfigUtils::GetLocalVersion(key) == 0)
                          : RemoteConfigUtils::IsVersionEquals(key, url);
  if (keep) return;
  RemoteConfigUtils::DeleteConfigFile(*this, false);
  RemoteConfigUtils::SetLastLoadedConfigUrl(key, "");
  RemoteConfigUtils::SetIsNewConfig(key, true);
}

void BaseRemoteConfigSettings::Update() {
  auto properties = RemoteConfigProperties();
  // Keyed properties take precedence: when there are some, the class attribute is not consulted in
  // this pass.
  if (!properties.empty()) {
    for (auto& p : properties) {
      std::string v = RemoteConfigUtils::RemoteValue(p.setting.KeyRemoteConfig);
      if (RemoteConfigUtils::IsAbsoluteUri(v)) {
        UpdatePropertySettings(p.setting, p.applyJson);
      } else if (!v.empty() && v.front() == '{') {
        // Inline JSON that is rejected falls back to the file and the resource, just as a URL
        // does.
        if (!p.applyJson(v)) UpdatePropertySettings(p.setting, p.applyJson);
      } else if (p.setFromText) {
        p.setFromText(v);  // a value that does not convert leaves the property as it is
      }
    }
    return;
  }
  RemoteConfigSetting setting;
  if (!GetRemoteConfigSetting(setting)) return;
  std::string v = RemoteConfigUtils::RemoteValue(setting.KeyRemoteConfig);
  auto apply = [this](std::string_view json) { return ApplyJson(json); };
  // Testing for empty here also guarantees that front() below has a character to read.
  if (RemoteConfigUtils::IsAbsoluteUri(v) || v.empty()) {
    UpdatePropertySettings(setting, apply);
  } else if (v.front() == '{') {
    if (!ApplyJson(v)) UpdatePropertySettings(setting, apply);
  }
  // Any other text applies nothing: the object keeps its values.
}

void BaseRemoteConfigSettings::UpdatePropertySettings(const RemoteConfigSetting& setting,
                                                      const std::function<bool(std::string_view)>& apply) {
  const std::string& key = setting.KeyRemoteConfig;
  // The layers are not merged: once the file applies, the resource is not read, and members the
  // file does not name keep their current values.
  if (RemoteConfigUtils::HasFile(key)) {
    if (apply(RemoteConfigUtils::GetFile(key))) return;
    // The file's layer is dropped; the resource below is the next one. (Deleting the
    // key's own file also serves keyed properties, which have no class attribute.)
    kiln::Log::Warning("[RemoteConfigUtils] the downloaded config of " + key + " does not apply; it is deleted");
    RemoteConfigUtils::DeleteFile(key);
  }
  if (const std::string* text = RemoteConfigUtils::InBuildText(setting.PathLocaleFile())) {
    apply(*text);
  } else {
    kiln::Log::Warning("[RemoteConfigUtils] no built-in config at " + setting.PathLocaleFile());
  }
}

}  // namespace Corvane::Models::Data::Settings::Base
