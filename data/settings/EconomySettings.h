#pragma once
// Economy tunables.
//
// Least form: the member the inventory reads, as a plain settings object of the
// registry; its remote key "rl_economy_settings" and built-in resource come with the
// settings registry.
#include "data/settings/BaseSettings.h"

namespace Corvane::Models::Data::Settings {

class EconomySettings : public Base::BaseSettings {
 public:
  // The coins of a new player.
  int InitCoinsCount = 0;
};

}  // namespace Corvane::Models::Data::Settings
