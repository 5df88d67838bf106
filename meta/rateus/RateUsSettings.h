#pragma once
// The rate-us prompt: the level from which it is offered, how many hours "Later"
// holds it back, and the store pages of the game.
#include <string>

#include "data/settings/BaseRemoteConfigSettings.h"

namespace Corvane::Models::Data::Settings::RateUs {

namespace Base = Corvane::Models::Data::Settings::Base;

class RateUsSettings : public Base::RemoteConfigSettings<RateUsSettings> {
 public:
  RateUsSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_rate_us_settings", false, ""}) {}

  // The unlocked level id from which the prompt is offered.
  int OpenLevel = 0;
  // Hours a closing or "Later" holds the prompt back.
  int LateTimeHour = 0;
  std::string AndroidStoreLink;
  // Configured, not used.
  std::string IOSStoreLink;

  const std::string& StoreLink() const { return AndroidStoreLink; }
};

KILN_FIELDS(RateUsSettings, OpenLevel, LateTimeHour, AndroidStoreLink, IOSStoreLink)

}  // namespace Corvane::Models::Data::Settings::RateUs
