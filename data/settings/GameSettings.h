#pragma once
// The registry of the settings objects.
//
// Least form: built on first use with the entries the player data reads, in the
// registry's order; nothing is layered from remote config yet. The full list, the
// layering passes and OnUpdate come with the settings registry.
#include "data/settings/BaseSettings.h"
#include "data/settings/DailyBonusSettings.h"
#include "data/settings/EconomySettings.h"
#include "data/settings/GamePlaySettings.h"
#include "data/settings/HintsSettings.h"
#include "data/settings/PlayerSystemSettings.h"
#include "data/settings/events/PiggyBankGameEventSettings.h"
#include "data/settings/systems/SystemSettings.h"
#include "data/settings/ux/UxSettings.h"

namespace Corvane::Models::Data::Settings {

class GameSettings : public Base::BaseSettings {
 public:
  // The registry, built on first use.
  static GameSettings& Instance();
  static bool IsNull() { return _instance == nullptr; }
  // Forgets the registry; the next Instance builds a new one.
  static void ReleaseInstance();
  // Nothing to do: building happens in Instance.
  void Construct() {}

  ::Corvane::Models::Data::Settings::GamePlaySettings GamePlaySettings;
  ::Corvane::Models::Data::Settings::EconomySettings EconomySettings;
  ::Corvane::Models::Data::Settings::HintsSettings HintsSettings;
  ::Corvane::Models::Data::Settings::DailyBonusSettings DailyBonusSettings;
  ::Corvane::Models::Data::Settings::PlayerSystemSettings PlayerSystemSettings;
  ::Corvane::Models::Data::Settings::Systems::SystemSettings SystemSettings;
  ::Corvane::Models::Data::Settings::Events::PiggyBank::PiggyBankGameEventSettings PiggyBankGameEventSettings;
  ::Corvane::Models::Data::Settings::UX::UxSettings UxSettings;

 private:
  static GameSettings* _instance;
};

}  // namespace Corvane::Models::Data::Settings
