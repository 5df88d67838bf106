#pragma once
// The registry of every settings object, in one fixed order: built on first use, it
// runs the version checks and applies every object's layers, and re-applies them after
// each remote-config synchronisation, raising OnUpdate. Objects are overwritten in
// place, never replaced, so references to them stay valid for the whole run.
#include <memory>
#include <vector>

#include "analytics/AnalyticsSettings.h"
#include "analytics/SegmentationSettings.h"
#include "commerce/AdvertisingSettings.h"
#include "commerce/BundlesSettings.h"
#include "commerce/ConfirmationDialogSettings.h"
#include "commerce/ExtraCoinsOfferSettings.h"
#include "commerce/NoAdsSettings.h"
#include "commerce/NonConsumableSettings.h"
#include "commerce/OffersSettings.h"
#include "commerce/PlacementsSettings.h"
#include "commerce/RewardedCoinsButtonSettings.h"
#include "commerce/ShopButtonSettings.h"
#include "commerce/StoreViewSetting.h"
#include "data/LevelsSettings.h"
#include "data/settings/BaseSettings.h"
#include "data/settings/PlayerSystemSettings.h"
#include "data/settings/systems/SystemSettings.h"
#include "data/settings/ux/UxSettings.h"
#include "engine/Event.h"
#include "game/EconomySettings.h"
#include "game/ExtraWordsSettings.h"
#include "game/GamePlaySettings.h"
#include "game/HintsSettings.h"
#include "game/MechanicsSettings.h"
#include "meta/chapters/ChaptersSettings.h"
#include "meta/dailybonus/DailyBonusSettings.h"
#include "meta/dailylevel/DailyLevelSettings.h"
#include "meta/piggybank/PiggyBankGameEventSettings.h"
#include "meta/prediction/PredictionGameEventSettings.h"
#include "meta/quests/QuestGameEventSettings.h"
#include "meta/rateus/RateUsSettings.h"
#include "meta/roulette/ZavaruZuvudSettings.h"
#include "meta/starbox/StarBoxGameEventSettings.h"
#include "meta/update/UpdateSettings.h"
#include "meta/welcomegift/WelcomeGiftSettings.h"
#include "online/SocialSettings.h"
#include "shell/NotificationSettings.h"

namespace Corvane::Models::Data::Settings {

class GameSettings : public Base::BaseSettings {
 public:
  // The registry, built on first use. Asking for it while it is being built (from an
  // entry's Initialize or Update) is refused with a clear error.
  static GameSettings& Instance();
  static bool IsNull() { return instance_ == nullptr; }
  static void ReleaseInstance();
  // Called after a synchronisation built the registry; nothing more to do.
  void Construct() {}

  // Raised after every full Update pass.
  static inline kiln::Event<> OnUpdate;

  const std::vector<Base::BaseSettings*>& SettingsList() const { return settingsList_; }
  void Initialize() override;
  void Update() override;
  // End of a remote-config synchronisation, successful or not: re-apply everything.
  void OnFetch(bool) { Update(); }

  Store::BundlesSettings BundlesSettings;
  Store::StoreViewSetting StoreViewSetting;
  GamePlay::GamePlaySettings GamePlaySettings;
  GamePlay::EconomySettings EconomySettings;
  GamePlay::HintsSettings HintsSettings;
  GamePlay::ZavaruZuvud::ZavaruZuvudSettings ZavaruZuvudSettings;
  Events::StarBox::StarBoxGameEventSettings StarBoxGameEventSettings;
  DailyBonus::DailyBonusSettings DailyBonusSettings;
  RateUs::RateUsSettings RateUsSettings;
  ::Corvane::Models::Data::Settings::PlayerSystemSettings PlayerSystemSettings;
  Chapters::ChaptersSettings ChaptersSettings;
  Ads::AdvertisingSettings AdvertisingSettings;
  GamePlay::ExtraWordsSettings ExtraWordsSettings;
  Systems::SystemSettings SystemSettings;
  Social::SocialSettings SocialSettings;
  DailyLevel::DailyLevelSettings DailyLevelSettings;
  Events::PiggyBank::PiggyBankGameEventSettings PiggyBankGameEventSettings;
  Analytics::AnalyticsSettings AnalyticsSettings;
  Notifications::NotificationSettings NotificationSettings;
  ExtraCoinsOffer::ExtraCoinsOfferSettings ExtraCoinsOfferSettings;
  WelcomeGift::WelcomeGiftSettings WelcomeGiftSettings;
  GamePlay::MechanicsSettings MechanicsSettings;
  Segmentation::SegmentationSettings SegmentationSettings;
  Events::Quests::QuestGameEventSettings QuestGameEventSettings;
  UX::UxSettings UxSettings;
  Update::UpdateSettings UpdateSettings;
  Ads::RewardedCoinsButtonSettings RewardedCoinsButtonSettings;
  GamePlay::Levels::LevelsSettings LevelsSettings;
  Placements::PlacementsSettings PlacementsSettings;
  Store::OffersSettings OffersSettings;
  Ads::NoAdsSettings NoAdsSettings;
  Store::NonConsumableSettings NonConsumableSettings;
  Events::Prediction::PredictionGameEventSettings PredictionGameEventSettings;
  Store::ShopButtonSettings ShopButtonSettings;
  ConfirmationDialog::ConfirmationDialogSettings ConfirmationDialogSettings;

 private:
  GameSettings();

  std::vector<Base::BaseSettings*> settingsList_;
  kiln::Subscription fetchSubscription_;
  static inline std::unique_ptr<GameSettings> instance_;
  static inline bool building_ = false;
};

}  // namespace Corvane::Models::Data::Settings
