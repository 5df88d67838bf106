#pragma once
// The one-time welcome gift of coins: the unlocked level id it waits for, its coins,
// and whether it waits for a later start of the app than the one the level was
// reached in.
#include "data/settings/BaseRemoteConfigSettings.h"

namespace Corvane::Models::Data::Settings::WelcomeGift {

namespace Base = Corvane::Models::Data::Settings::Base;

class WelcomeGiftSettings : public Base::RemoteConfigSettings<WelcomeGiftSettings> {
 public:
  WelcomeGiftSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_gift_settings", false, ""}) {}

  int Level = 0;
  int Coins = 0;
  bool AfterRestart = false;
};

KILN_FIELDS(WelcomeGiftSettings, Level, Coins, AfterRestart)

}  // namespace Corvane::Models::Data::Settings::WelcomeGift
