#pragma once
// The daily bonus.
// Members arrive with the features that read them.
#include <vector>

#include "data/settings/BaseRemoteConfigSettings.h"
#include "meta/dailybonus/DailyBonusGroup.h"

namespace Corvane::Models::Data::Settings::DailyBonus {

namespace Base = Corvane::Models::Data::Settings::Base;

class DailyBonusSettings : public Base::RemoteConfigSettings<DailyBonusSettings> {
 public:
  DailyBonusSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_daily_bonus_settings_v2", false, ""}) {}

  // The pages; the first is the default page.
  std::vector<Corvane::Modules::DailyBonus::DailyBonusGroup> Positions;
  // Seconds from claiming a page's first card until a new page can be drawn.
  int Cooldown = 0;
};

KILN_FIELDS(DailyBonusSettings, Positions, Cooldown)

}  // namespace Corvane::Models::Data::Settings::DailyBonus
