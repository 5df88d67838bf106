/*
 * Runs the piggy bank's cycles on values kept in the player preferences. Asking whether it is
 * available can itself start a cycle, which stores the window ends and a frozen copy of the
 * configured values. The getters then read that copy and use the configured fields only while
 * nothing is stored. Each settings update ends with a validity check that can delete the layer
 * just applied.
 */
#include "meta/piggybank/PiggyBankGameEventSettings.h"

#include <string>

#include "data/PlayerInventory.h"
#include "data/PlayerPrefsKeys.h"
#include "data/settings/RemoteConfigUtils.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "foundation/JsonUtilitySerializer.h"
#include "foundation/PlayerPrefsExtensions.h"

namespace Corvane::Models::Data::Settings::Events::PiggyBank {

using Corvane::Models::Data::PlayerPrefsKeys;
using Corvane::Utils::PlayerPrefsExtensions;
using Quorvex::DataServices::Implementation::PrefsDataService;

void PiggyBankGameEventSettings::Initialize() {
  RemoteConfigSettings::Initialize();
  DataService();
}

void PiggyBankGameEventSettings::Update() {
  RemoteConfigSettings::Update();
  // Re-layering runs Update, and with it this check, on the layer below; it stops
  // when no layer is left to delete.
  if (!IsValid()) Base::RemoteConfigUtils::DeleteConfigFile(*this, true);
}

// The first fault found is the one reported: a minimum of 5 with a maximum of 0 is logged as a bad
// maximum. Equal minimum and maximum pass.
bool PiggyBankGameEventSettings::IsValid() const {
  std::string fault;
  if (PaymentItem.Id.empty()) fault = "no PaymentItem";
  else if (MaxCoinsAmount <= 0) fault = "a MaxCoinsAmount of " + std::to_string(MaxCoinsAmount);
  else if (MinCoinsAmount > MaxCoinsAmount)
    fault = "a MinCoinsAmount of " + std::to_string(MinCoinsAmount) + " above its MaxCoinsAmount of " +
            std::to_string(MaxCoinsAmount);
  if (fault.empty()) return true;
  kiln::Log::Warning("[PiggyBankGameEventSettings] the settings have " + fault + "; the layer that gave them is deleted");
  return false;
}

// The member is mutable so that the const getters can create the service when they come first.
PrefsDataService& PiggyBankGameEventSettings::DataService() const {
  if (!dataService_)
    dataService_ = std::make_shared<PrefsDataService>(
        std::make_unique<Quorvex::DataServices::DataSerializers::JsonUtilitySerializer>());
  return *dataService_;
}

bool PiggyBankGameEventSettings::IsAvailable(int levelId) {
  const kiln::DateTime now = kiln::DateTime::Now();
  // The level is not tested while a window runs, so a cycle once started stays available until its
  // end.
  if (ActiveTime() > now) return true;
  // With 48 active and 24 pause hours from Monday 10:00, this answers false from Wednesday 10:00
  // and lets a new cycle start from Thursday 10:00. Before the first cycle both dates are the
  // minimum date, so only the level counts.
  if (levelId < UnlockLevelId || now < DelayTime()) return false;
  ResetPiggyBankTime(now);
  return true;
}

void PiggyBankGameEventSettings::ResetPiggyBankTime(kiln::DateTime start) {
  PlayerPrefsExtensions::SetDateTime(PlayerPrefsKeys::kPiggyBankActiveTime, start.AddHours(ActiveTimeDuration));
  PlayerPrefsExtensions::SetDateTime(PlayerPrefsKeys::kPiggyBankDelayTime,
                                     start.AddHours(ActiveTimeDuration + DelayTimeDuration));
  // The limits have to be stored before the coins are written back below. With 450 coins carried
  // over and a new maximum of 300, that write leaves 300.
  kiln::PlayerPrefs::SetInt(PlayerPrefsKeys::kPiggyBankMinCoins, MinCoinsAmount);
  kiln::PlayerPrefs::SetInt(PlayerPrefsKeys::kPiggyBankMaxCoins, MaxCoinsAmount);
  // These two go through the data service and must be read through it as well.
  DataService().SetInt(PlayerPrefsKeys::kPiggyBankCoinsRewardByLevel, CoinsRewardByLevel);
  DataService().SetObject(PlayerPrefsKeys::kPiggyBankPaymentItem, PaymentItem);
  // The write clamps to the new maximum and flushes everything above.
  auto& inventory = Corvane::Models::Data::PlayerInventory::Instance();
  inventory.PiggyBankCoinsCount(inventory.PiggyBankCoinsCount());
}

// The limits are the frozen ones, but the flag is the currently configured one. With limits of 100
// and 300, 150 coins show full only with the flag set, and 300 coins show full either way.
bool PiggyBankGameEventSettings::IsShowFullAnimation(int coins) const {
  return coins >= MaxCoins() || (ShowFullAnimationAfterMinAmount && coins >= MinCoins());
}

kiln::DateTime PiggyBankGameEventSettings::ActiveTime() {
  return PlayerPrefsExtensions::GetDateTime(PlayerPrefsKeys::kPiggyBankActiveTime, kiln::DateTime::MinValue());
}

// Moves only the end of the active window; the stored end of the pause stays as it was.
void PiggyBankGameEventSettings::ActiveTime(kiln::DateTime value) {
  PlayerPrefsExtensions::SetDateTime(PlayerPrefsKeys::kPiggyBankActiveTime, value);
}

kiln::DateTime PiggyBankGameEventSettings::DelayTime() {
  return PlayerPrefsExtensions::GetDateTime(PlayerPrefsKeys::kPiggyBankDelayTime, kiln::DateTime::MinValue());
}

int PiggyBankGameEventSettings::MinCoins() const {
  return kiln::PlayerPrefs::GetInt(PlayerPrefsKeys::kPiggyBankMinCoins, MinCoinsAmount);
}

int PiggyBankGameEventSettings::MaxCoins() const {
  return kiln::PlayerPrefs::GetInt(PlayerPrefsKeys::kPiggyBankMaxCoins, MaxCoinsAmount);
}

int PiggyBankGameEventSettings::CoinsRewardByLevelOfActivatedConfig() const {
  return DataService().GetInt(PlayerPrefsKeys::kPiggyBankCoinsRewardByLevel, CoinsRewardByLevel);
}

Corvane::Modules::Shop::StoreBundleItem PiggyBankGameEventSettings::PaymentItemOfActivatedConfig() const {
  return DataService().GetObject(PlayerPrefsKeys::kPiggyBankPaymentItem, PaymentItem);
}

}  // namespace Corvane::Models::Data::Settings::Events::PiggyBank
