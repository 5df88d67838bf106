#pragma once
// Piggy-bank tunables.
//
// Least form: the member the inventory reads, as a plain settings object of the
// registry; the remote key "rl_event_piggy_bank_settings", the logic and the other
// members come with the settings registry and the piggy bank.
#include "data/settings/BaseSettings.h"

namespace Corvane::Models::Data::Settings::Events::PiggyBank {

class PiggyBankGameEventSettings : public Corvane::Models::Data::Settings::Base::BaseSettings {
 public:
  // The most coins the piggy bank holds.
  int MaxCoins = 0;
};

}  // namespace Corvane::Models::Data::Settings::Events::PiggyBank
