// The analytics settings' layers and their check.
#include <gtest/gtest.h>

#include "analytics/AnalyticsSettings.h"
#include "data/FirebaseManager.h"
#include "data/RemoteConfigManager.h"
#include "data/settings/RemoteConfigUtils.h"
#include "engine/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Models::Data::Settings::Analytics::AnalyticsSettings;
using Corvane::Models::Data::Settings::Base::RemoteConfigUtils;

// Fills the protected cache of the real manager directly, so a test decides what the remote layer
// holds without any fetch.
class ScriptedRemoteConfig : public Corvane::Modules::FirebaseServices::RemoteConfigManager {
 public:
  // Replaces the whole cache: keys from an earlier call are gone. The sync flag is raised too, as
  // after a finished activation.
  void Activate(std::map<std::string, std::string> values) {
    cached_ = std::move(values);
    isSync_ = true;
  }
};

constexpr const char* kKey = "rl_analytics_settings";

class AnalyticsSettingsTest : public testing_support::EngineTest {
 protected:
  // The scripted manager has to be wired in before a test calls Update(), and the fixture
  // constructor runs ahead of each test body.
  AnalyticsSettingsTest() {
    auto* services = kiln::GameObject::Create("services");
    remote = services->AddComponent<ScriptedRemoteConfig>();
    services->AddComponent<Corvane::Modules::FirebaseServices::FirebaseManager>()->remoteConfigManager = remote;
  }
  // timeRevenue is spliced in raw before the closing brace, so it must be empty or start with a
  // comma. The 7 marks values from this layer, and "a" is mapped twice on purpose.
  static std::string Layer(const std::string& timeRevenue) {
    return R"({"SessionNumberEvents":[7],"TotalLifeTimeEvents":[],"FacebookEventsMapping":[{"AppEvent":"a","FacebookEvent":"x"},{"AppEvent":"a","FacebookEvent":"y"}],"AppsFlyerEvents":[],"AppsFlyerMultiEvents":[],"RevenueEvents":[{"Revenue":1.5,"Event":"r"}])" +
           timeRevenue + "}";
  }
  ScriptedRemoteConfig* remote = nullptr;
};

TEST_F(AnalyticsSettingsTest, TheBuiltInSettingsAreAcceptedAndLive) {
  AnalyticsSettings s;
  s.Update();
  EXPECT_FALSE(s.SessionNumberEvents.empty());
  EXPECT_FALSE(s.AppsFlyerEvents.empty());
  EXPECT_FALSE(s.TimeRevenueEvent.EventName.empty());
  EXPECT_EQ(s.FacebookEventMappingDictionary.at("new_install"), "fb_mobile_activate_app");
}

TEST_F(AnalyticsSettingsTest, AnAcceptedLayerRebuildsTheMappingTheLaterEntryWinning) {
  remote->Activate({{kKey, Layer(R"(,"TimeRevenueEvent":{"DelayHours":24,"EventName":"day"})")}});
  AnalyticsSettings s;
  s.Update();
  EXPECT_EQ(s.SessionNumberEvents, std::vector<int>{7});
  EXPECT_TRUE(s.AppsFlyerEvents.empty()) << "empty lists are accepted";
  // "a" maps to "x" and then to "y"; one entry with "y" is left.
  EXPECT_EQ(s.FacebookEventMappingDictionary, (std::map<std::string, std::string>{{"a", "y"}}));
  // 1.5 has an exact float form, so no tolerance is needed.
  EXPECT_EQ(s.RevenueEvents.at(0).Revenue, 1.5f);
}

// Columns: what the remote layer has of TimeRevenueEvent.
class RejectedLayer : public AnalyticsSettingsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RejectedLayer, IsDroppedAndTheBuiltInValuesKept) {
  remote->Activate({{kKey, Layer(GetParam())}});
  AnalyticsSettings s;
  s.Update();
  // The layer's lists are acceptable by themselves, so a missing 7 shows that the layer is refused
  // as a whole, not member by member.
  EXPECT_NE(s.SessionNumberEvents, std::vector<int>{7});
  EXPECT_FALSE(s.TimeRevenueEvent.EventName.empty());
  EXPECT_FALSE(remote->HasInCache(kKey)) << "the remote layer is dropped";
  EXPECT_TRUE(log.ContainsWarning("[AnalyticsSettings] the analytics settings lack TimeRevenueEvent"));
}

INSTANTIATE_TEST_SUITE_P(Table, RejectedLayer,
                         ::testing::Values("", R"(,"TimeRevenueEvent":{"DelayHours":24})",
                                           R"(,"TimeRevenueEvent":{"DelayHours":24,"EventName":""})"));

TEST_F(AnalyticsSettingsTest, ADownloadedFileWithoutAListIsDeleted) {
  // The reverse of the rejected remote layers: TimeRevenueEvent is complete and the lists are
  // absent.
  RemoteConfigUtils::SaveFile(kKey, R"({"TimeRevenueEvent":{"DelayHours":1,"EventName":"x"}})");
  AnalyticsSettings s;
  s.Update();
  EXPECT_FALSE(RemoteConfigUtils::HasFile(kKey));
  // The file said "x", so the built-in name proves that nothing of the file was kept.
  EXPECT_EQ(s.TimeRevenueEvent.EventName, "ad_revenue_daily");
}

}  // namespace
