#pragma once
// Daily-bonus tunables.
//
// Least form: the members the inventory reads, as a plain settings object of the
// registry; the remote key "rl_daily_bonus_settings_v2" and the other members come
// with the settings registry and the daily bonus.
#include <vector>

#include "data/settings/BaseSettings.h"
#include "meta/dailybonus/DailyBonusGroup.h"

namespace Corvane::Models::Data::Settings {

class DailyBonusSettings : public Base::BaseSettings {
 public:
  // The pages; the first is the default page.
  std::vector<Corvane::Modules::DailyBonus::DailyBonusGroup> Positions;
  // Seconds from claiming a page's first card until a new page can be drawn.
  int Cooldown = 0;
};

}  // namespace Corvane::Models::Data::Settings
