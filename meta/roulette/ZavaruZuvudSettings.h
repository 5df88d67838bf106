#pragma once
// The character-bonus roulette: spins, recovery and the spin sale.
// Its members come with the feature that reads them; the registry already layers it.
#include "data/settings/BaseRemoteConfigSettings.h"
#include "engine/DateTime.h"
#include "engine/Event.h"
#include "meta/roulette/ZavaruZuvudInfo.h"

namespace Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud {

namespace Base = Corvane::Models::Data::Settings::Base;

class ZavaruZuvudSettings : public Base::RemoteConfigSettings<ZavaruZuvudSettings> {
 public:
  ZavaruZuvudSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_didera_bonus_settings_v2", false, "GamePlay"}) {}

  // The free spins a new player starts with (the default of the stored count).
  int MaxFreeSpins = 0;

  // Least forms of what the game screen's roulette button reads, until the roulette
  // arrives: it stays locked and no spin sale runs.
  bool Unlocked() const { return false; }
  void TryActivateSale() {}
  bool IsSaleActive() const { return false; }
  kiln::DateTime SaleFinishTime() const { return {}; }
  // The free spins left: "_VevovaDivozCount", MaxFreeSpins while none is stored.
  int SpinsCount() const;
  // Stores and flushes the count (never below 0) and raises SpinsCountChanged.
  void SpinsCount(int count);
  int FreeSpinsCount() const { return SpinsCount(); }

  // Static: the settings object is overwritten by value at every synchronisation.
  static inline kiln::Event<> SpinsCountChanged;
  static inline kiln::Event<> SaleActivated;
  static inline kiln::Event<> NeedUpdateDideraViews;
  // A spin's bonus is to be applied: the bonus, and whether the spin was a rewarded one.
  static inline kiln::Event<const ZavaruZuvudInfo&, bool> ApplyZavaruZuvud;
  // Counts a spin as spent; least form: nothing is counted yet.
  void SpinSpent(bool /*fromRewarded*/) {}
};

KILN_FIELDS(ZavaruZuvudSettings, MaxFreeSpins)

}  // namespace Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud
