/*
 * Builds the one registry of settings objects and drives them through their passes. The
 * constructor lists the members, prepares the level configs, subscribes to the end of
 * synchronisation, then runs Initialize and Update once. Later synchronisations come in through
 * OnFetch and repeat Update alone, so the version checks are not run again.
 */
#include "data/settings/GameSettings.h"

#include <stdexcept>

#include "data/FirebaseManager.h"
#include "engine/Guard.h"
#include "engine/Log.h"

namespace Corvane::Models::Data::Settings {

GameSettings& GameSettings::Instance() {
  if (instance_) return *instance_;
  // The constructor runs entry code and raises OnUpdate before instance_ is set. Without this
  // flag, a call from there would start a second build inside the first.
  if (building_) {
    const char* message = "[GameSettings] the registry was asked for while it is being built";
    kiln::Log::Error(message);
    throw std::logic_error(message);
  }
  building_ = true;
  std::unique_ptr<GameSettings> built;
  try {
    built.reset(new GameSettings());
  } catch (...) {
    // The flag is cleared on failure too; otherwise every later call would be refused instead of
    // trying the build again.
    building_ = false;
    throw;
  }
  building_ = false;
  instance_ = std::move(built);
  return *instance_;
}

// Destroys every settings object with the registry, so references taken from it dangle afterwards.
// OnUpdate is static and outlives it, and the next Instance() builds afresh.
void GameSettings::ReleaseInstance() { instance_.reset(); }

GameSettings::GameSettings() {
  // These point at members of this object, and their order is the order in which both passes visit
  // them. A new settings member gets neither pass until it is listed here.
  settingsList_ = {&BundlesSettings,
                   &StoreViewSetting,
                   &GamePlaySettings,
                   &EconomySettings,
                   &HintsSettings,
                   &ZavaruZuvudSettings,
                   &StarBoxGameEventSettings,
                   &DailyBonusSettings,
                   &RateUsSettings,
                   &PlayerSystemSettings,
                   &ChaptersSettings,
                   &AdvertisingSettings,
                   &ExtraWordsSettings,
                   &SystemSettings,
                   &SocialSettings,
                   &DailyLevelSettings,
                   &PiggyBankGameEventSettings,
                   &AnalyticsSettings,
                   &NotificationSettings,
                   &ExtraCoinsOfferSettings,
                   &WelcomeGiftSettings,
                   &MechanicsSettings,
                   &SegmentationSettings,
                   &QuestGameEventSettings,
                   &UxSettings,
                   &UpdateSettings,
                   &RewardedCoinsButtonSettings,
                   &LevelsSettings,
                   &PlacementsSettings,
                   &OffersSettings,
                   &NoAdsSettings,
                   &NonConsumableSettings,
                   &PredictionGameEventSettings,
                   &ShopButtonSettings,
                   &ConfirmationDialogSettings};
  // Done before the passes below, which visit LevelsSettings too. The type is fully qualified
  // because the member of the same name hides it here, and AllLocales is static, so it does not
  // need the registry being built.
  LevelsSettings.CreateConfigs(::Corvane::Models::Data::Settings::PlayerSystemSettings::AllLocales());
  using Corvane::Modules::FirebaseServices::FirebaseManager;
  if (auto* manager = FirebaseManager::Instance()->RemoteConfigManager()) {
    fetchSubscription_ = manager->OnSyncFinish.Add([this](bool ok) { OnFetch(ok); });
  } else {
    kiln::Log::Warning("[GameSettings] no remote-config component: settings take their files and resources only");
  }
  Initialize();
  Update();
}

void GameSettings::Initialize() {
  // One entry that fails never keeps the others from their values.
  for (auto* entry : settingsList_) kiln::GuardedCall("[GameSettings] Initialize", [&] { entry->Initialize(); });
}

void GameSettings::Update() {
  for (auto* entry : settingsList_) kiln::GuardedCall("[GameSettings] Update", [&] { entry->Update(); });
  // Raised after the loop, so listeners see every entry already updated rather than a mix of old
  // and new values.
  OnUpdate.Raise();
}

}  // namespace Corvane::Models::Data::Settings
