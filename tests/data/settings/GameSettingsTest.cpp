/*
 * Tests the game's settings registry from its first build through later remote-config
 * synchronisations. The fixture first puts localization and service components in the scene, with
 * a scripted remote config that lets a test decide which values arrive and when. The first
 * Instance() call builds the registry with its built-in values; each scripted finish then applies
 * the supplied values to the same entries and raises OnUpdate. Subscribing before or after that
 * first call therefore decides whether a handler sees the build.
 */
#include <gtest/gtest.h>

#include "data/ActualLanguageProvider.h"
#include "data/FirebaseManager.h"
#include "foundation/localization/LanguageSettings.h"
#include "foundation/localization/Localization.h"
#include "data/settings/GameSettings.h"
#include "data/settings/RemoteConfigUtils.h"
#include "data/PlayerItem.h"
#include "support/EngineFixture.h"

using Corvane::Models::Data::Settings::GameSettings;
using namespace Corvane::Models::Data::Settings::Base;
using Corvane::Modules::FirebaseServices::FirebaseManager;
using Corvane::Modules::FirebaseServices::RemoteConfigManager;

namespace {

class ScriptedRemoteConfig : public RemoteConfigManager {
 public:
  // The values and the sync flag go in before the raise, so that listeners find them already in
  // place. Each call replaces the whole cache, so keys from an earlier call are gone.
  void Finish(std::map<std::string, std::string> values, bool ok) {
    cached_ = std::move(values);
    isSync_ = true;
    OnSyncFinish.Raise(ok);
  }
};

class Registry : public testing_support::EngineTest {
 protected:
  // Runs before each test body, so the components are in place by the time a test first calls
  // Instance().
  Registry() {
    // The scene gives the localization its settings and the game's language provider.
    kiln::GameObject::Create("localization")
        ->AddComponent<Extensions::Localization::Localization>(
            Extensions::Localization::LanguageSettings::Load(),
            std::make_shared<Corvane::Models::Data::ActualLanguageProvider>());
    auto* services = kiln::GameObject::Create("services");
    remote = services->AddComponent<ScriptedRemoteConfig>();
    services->AddComponent<FirebaseManager>()->remoteConfigManager = remote;
  }
  ScriptedRemoteConfig* remote = nullptr;
};

TEST_F(Registry, HoldsEveryEntryInTableOrderWithItsKey) {
  GameSettings& g = GameSettings::Instance();
  // A null marks an entry that has no remote config key. It still takes a place in the order,
  // since the row index here must match the index in SettingsList().
  const char* keys[] = {"rl_bundle_settings", nullptr, "rl_game_play_settings", "rl_economy_settings",
                        "rl_hints_settings", "rl_didera_bonus_settings_v2", "rl_event_star_box_settings",
                        "rl_daily_bonus_settings_v2", "rl_rate_us_settings", nullptr, "rl_chapters_settings",
                        "rl_ads_settings", "rl_extra_words_settings", nullptr, "rl_social_settings",
                        "rl_daily_level_settings", "rl_event_piggy_bank_settings", "rl_analytics_settings",
                        "rl_notifications_settings", "rl_extra_coins_offer_settings", "rl_gift_settings",
                        "rl_event_mechanics_settings", "rl_segmentation_settings", "rl_event_quests_settings",
                        "rl_ux_settings", "rl_update_settings", "rl_rewarded_coins_button_settings", nullptr,
                        "rl_placements_settings", "rl_offers_settings", "rl_no_ads_settings",
                        "rl_non_consumable_settings", "rl_event_prediction_settings", "rl_shop_button_settings",
                        "rl_confirmation_dialog_settings"};
  ASSERT_EQ(g.SettingsList().size(), 35u);
  for (size_t i = 0; i < 35; ++i) {
    // Two kinds of entry count as keyless: one of another type, where the cast gives null, and one
    // whose GetRemoteConfigSetting returns false.
    auto* remoteEntry = dynamic_cast<BaseRemoteConfigSettings*>(g.SettingsList()[i]);
    RemoteConfigSetting s;
    bool hasKey = remoteEntry && remoteEntry->GetRemoteConfigSetting(s);
    if (!keys[i]) {
      EXPECT_FALSE(hasKey) << i;
      continue;
    }
    ASSERT_TRUE(hasKey) << i;
    EXPECT_EQ(s.KeyRemoteConfig, keys[i]) << i;
    // Every remote entry has its built-in resource.
    EXPECT_TRUE(kiln::Resources::LoadText(s.PathLocaleFile())) << s.PathLocaleFile();
  }
  // Comparing addresses shows that the list points at the registry's own members rather than at
  // copies.
  EXPECT_EQ(g.SettingsList()[0], &g.BundlesSettings);
  EXPECT_EQ(g.SettingsList()[34], &g.ConfirmationDialogSettings);
  RemoteConfigSetting bundles;
  g.BundlesSettings.GetRemoteConfigSetting(bundles);
  EXPECT_EQ(bundles.PathLocaleFile(), "Settings/Store/android/rl_bundle_settings");
}

TEST_F(Registry, BuildAppliesBuiltInValuesAndOneLevelsConfigPerLanguage) {
  GameSettings& g = GameSettings::Instance();
  EXPECT_EQ(g.EconomySettings.InitCoinsCount, 200);
  ASSERT_NE(g.HintsSettings.GetHintSettings(Corvane::Models::PlayerItem::Firefly), nullptr);
  EXPECT_EQ(g.LevelsSettings.Locales.size(), 7u);
  ASSERT_NE(g.LevelsSettings.Get("ru"), nullptr);
  EXPECT_EQ(g.LevelsSettings.Get("ru")->Url, "Resources");
}

TEST_F(Registry, EverySynchronisationEndReappliesInPlaceAndRaisesOnUpdate) {
  GameSettings& g = GameSettings::Instance();
  auto* hints = &g.HintsSettings;
  int updates = 0;
  // Subscribed after Instance() has returned, so the raise made during the first build is not
  // counted and the total of 2 comes from the two Finish calls alone.
  auto sub = GameSettings::OnUpdate.Add([&] { ++updates; });
  remote->Finish({{"rl_economy_settings", R"({"InitCoinsCount": 500})"}}, true);
  EXPECT_EQ(g.EconomySettings.InitCoinsCount, 500);
  remote->Finish({{"rl_economy_settings", R"({"InitCoinsCount": 700})"}}, false);  // a failed sync re-applies too
  EXPECT_EQ(g.EconomySettings.InitCoinsCount, 700);
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(&GameSettings::Instance().HintsSettings, hints);
}

// An entry that asks for the registry while it is being built.
class Impatient : public BaseRemoteConfigSettings {
 public:
  bool ApplyJson(std::string_view) override { return true; }
  void Update() override { GameSettings::Instance(); }
};

TEST_F(Registry, AskingForTheRegistryDuringItsBuildIsAClearError) {
  // Simulate the re-entrant request through a routine hooked to OnUpdate of the first pass.
  bool threw = false;
  // Subscribed before the registry exists, so that the handler runs inside the first build.
  // IsNull() is still true then; once the registry is set, the guard makes the handler do nothing.
  auto sub = GameSettings::OnUpdate.Add([&] {
    if (!GameSettings::IsNull()) return;
    try {
      GameSettings::Instance();
    } catch (const std::logic_error&) {
      // Catching inside the handler keeps the error from unwinding through the build, which then
      // finishes and returns the registry to the outer call.
      threw = true;
    }
  });
  GameSettings& g = GameSettings::Instance();
  EXPECT_TRUE(threw);
  EXPECT_TRUE(log.ContainsError("[GameSettings] the registry was asked for while it is being built"));
  EXPECT_EQ(&GameSettings::Instance(), &g);  // one registry
}

}  // namespace
