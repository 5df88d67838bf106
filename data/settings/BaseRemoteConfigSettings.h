#pragma once
// A settings object that takes its values in layers: the remote-config value of its
// key when that is inline JSON, else the JSON file downloaded for the key, else the
// built-in resource. JSON overwrites only the members it names; JSON that does not
// apply (unparsable, wrong shape) leaves the object exactly as it was.
//
// Class mode: the object has a class attribute and is the target of its key.
// Property mode: the object lists keyed properties (RemoteConfigProperties), each the
// target of its own key; a plain value is converted to the property's type.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/settings/BaseSettings.h"
#include "data/settings/RemoteConfigSetting.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace Corvane::Models::Data::Settings::Base {

// One public property carrying its own key.
struct RemoteConfigProperty {
  RemoteConfigSetting setting;
  // Overwrites the property from JSON; false (and the property unchanged) when it does not apply.
  std::function<bool(std::string_view json)> applyJson;
  // Sets the property from plain text by its type's standard conversion; false when it does not convert.
  std::function<bool(std::string_view text)> setFromText;
};

class BaseRemoteConfigSettings : public BaseSettings {
 public:
  explicit BaseRemoteConfigSettings(std::optional<RemoteConfigSetting> attribute = std::nullopt)
      : attribute_(std::move(attribute)) {}

  // The version check of the downloaded file, once per registry build.
  void Initialize() override;
  // Applies the layers.
  void Update() override;
  // The class attribute, when the class has one.
  virtual bool GetRemoteConfigSetting(RemoteConfigSetting& out) const;
  // The keyed properties, in declaration order; none for a class-mode object.
  virtual std::vector<RemoteConfigProperty> RemoteConfigProperties() { return {}; }
  // Overwrites the object's members from JSON; false, and nothing changed, when it does not apply.
  virtual bool ApplyJson(std::string_view json) = 0;

 private:
  // Applies the downloaded file, else (dropping a file that does not apply) the resource.
  void UpdatePropertySettings(const RemoteConfigSetting& setting, const std::function<bool(std::string_view)>& apply);

  std::optional<RemoteConfigSetting> attribute_;
};

// The common case: a settings class T with a KILN_FIELDS list, applied field by field
// on a copy so that JSON that fails part-way changes nothing.
template <class T>
class RemoteConfigSettings : public BaseRemoteConfigSettings {
 public:
  using BaseRemoteConfigSettings::BaseRemoteConfigSettings;

  bool ApplyJson(std::string_view json) override {
    T copy = static_cast<const T&>(*this);
    if (!kiln::JsonUtility::FromJsonOverwrite(json, copy)) return false;
    static_cast<T&>(*this) = std::move(copy);
    return true;
  }
};

// Applies JSON to a field-listed value on a copy; the value is unchanged unless all of it applied.
template <class T>
bool ApplyJsonTo(std::string_view json, T& target) {
  T copy = target;
  if (!kiln::JsonUtility::FromJsonOverwrite(json, copy)) return false;
  target = std::move(copy);
  return true;
}

}  // namespace Corvane::Models::Data::Settings::Base
