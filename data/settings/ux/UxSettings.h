/*
 * Binds a group of UX switches to one remote key, fixed at construction, through a base template
 * that takes the class itself as its argument.
 */
#pragma once
// UX switches, configured under "rl_ux_settings".
#include "data/settings/BaseRemoteConfigSettings.h"
#include "data/settings/ux/sections/LevelCompleteMainMenuAnimationsUxSection.h"
#include "engine/Json.h"

namespace Corvane::Models::Data::Settings::UX {

class UxSettings : public Base::RemoteConfigSettings<UxSettings> {
 public:
  static constexpr const char* Key = "rl_ux_settings";

  // The false leaves the platform folder out of the built-in resource's path.
  UxSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{Key, false, ""}) {}

  Sections::LevelCompleteMainMenuAnimationsUxSection LevelCompleteMainMenuAnimations;
};
KILN_FIELDS(UxSettings, LevelCompleteMainMenuAnimations)

}  // namespace Corvane::Models::Data::Settings::UX
