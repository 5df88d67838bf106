/*
 * Checks which source a settings object takes its values from: inline remote JSON first, then a
 * downloaded file, then a bundled resource, over the values set in code. The fixture lays out a
 * scratch asset tree and registers a scripted remote component, and a test then adds a remote
 * value or a saved file and calls Update. Each layer carries its own price (1 in code, 10 in the
 * resource, 20 in the file, 30 or 40 remote), so the price alone tells which one won. The
 * remaining tests cover dropping a layer, discarding files of another version, remembered URLs and
 * which keys are accepted.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/FirebaseManager.h"
#include "data/settings/BaseRemoteConfigSettings.h"
#include "data/settings/RemoteConfigUtils.h"
#include "engine/Invariant.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "support/EngineFixture.h"
#include "support/HostileJson.h"

using namespace Corvane::Models::Data::Settings::Base;
using Corvane::Modules::FirebaseServices::FirebaseManager;
using Corvane::Modules::FirebaseServices::RemoteConfigManager;

namespace probe {

struct ProbeSettings : RemoteConfigSettings<ProbeSettings> {
  ProbeSettings() : RemoteConfigSettings(RemoteConfigSetting{"rl_probe_settings", false, "Probe"}) {}
  // These initialisers run after the base constructor, so a layer can only take effect through a
  // later call on the finished object. A price still at 1 therefore means that no layer was
  // applied.
  int price = 1;
  std::string name = "code";
  std::vector<int> list;
};
KILN_FIELDS(ProbeSettings, price, name, list)

// Keyed properties: each reads its own remote key.
struct SwitchSettings : BaseRemoteConfigSettings {
  bool enabled = false;
  std::string keywords = "none";

  // Refusing whole-object JSON leaves the keyed properties below as the only way to change this
  // type.
  bool ApplyJson(std::string_view) override { return false; }
  // The converters capture this, so the returned list must not outlive the settings object. The
  // first function of each property refuses its input, which leaves the second to convert the
  // plain text.
  std::vector<RemoteConfigProperty> RemoteConfigProperties() override {
    return {
        {RemoteConfigSetting{"rl_probe_enabled", false, ""}, [](std::string_view) { return false; },
         [this](std::string_view v) {
           // The comma operator assigns first and then returns the second operand. The result says
           // that the text was converted, not what it was converted to, so "false" also returns
           // true.
           if (v == "true" || v == "True") return enabled = true, true;
           if (v == "false" || v == "False") return enabled = false, true;
           return false;
         }},
        {RemoteConfigSetting{"rl_probe_keywords", false, ""}, [](std::string_view) { return false; },
         [this](std::string_view v) { return keywords = std::string(v), true; }},
    };
  }
};

}  // namespace probe

namespace {

using probe::ProbeSettings;
namespace fs = std::filesystem;

// A remote-config component whose activated values a test can set.
class ScriptedRemoteConfig : public RemoteConfigManager {
 public:
  // Replaces the whole activated set, so keys from an earlier call are gone. These values are held
  // apart from the defaults that Remote() writes.
  void Activate(std::map<std::string, std::string> values) {
    cached_ = std::move(values);
    isSync_ = true;
  }
};

class RemoteConfigLayers : public testing_support::EngineTest {
 protected:
  // The version file has to be written before the local versions are reset, so that the next
  // lookup sees version 2 for this key and not a number kept from an earlier test.
  RemoteConfigLayers() {
    kiln::Resources::SetRoot((dataDir.Path() / "assets").string());
    Write("assets/Settings/Probe/rl_probe_settings.json", R"({"price": 10, "name": "resource"})");
    Write("assets/Settings/ConfigVersions.json", R"({"rl_probe_settings": 2})");
    RemoteConfigUtils::ResetLocalVersions();
    auto* services = kiln::GameObject::Create("services");
    remote = services->AddComponent<ScriptedRemoteConfig>();
    services->AddComponent<FirebaseManager>()->remoteConfigManager = remote;
  }
  // The resource root and the local versions are shared by the whole process, so they are put back
  // for the tests that run afterwards.
  ~RemoteConfigLayers() override {
    kiln::Resources::SetRoot(RUNELEAF_ASSETS_DIR);
    RemoteConfigUtils::ResetLocalVersions();
  }
  void Write(const std::string& relative, const std::string& text) {
    fs::path path = dataDir.Path() / relative;
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // next call reads it. An existing file is replaced.
    std::ofstream(path) << text;
  }
  void Remote(const std::string& value) { remote->defaults_["rl_probe_settings"] = value; }

  ScriptedRemoteConfig* remote = nullptr;
};

TEST_F(RemoteConfigLayers, ResourceOverwritesOnlyTheMembersItNames) {
  ProbeSettings s;
  s.list = {7};
  // The resource has no "list" entry, so the 7 set beforehand must survive while price and name
  // are overwritten.
  s.Update();
  EXPECT_EQ(s.price, 10);
  EXPECT_EQ(s.name, "resource");
  EXPECT_EQ(s.list, std::vector<int>{7});
}

TEST_F(RemoteConfigLayers, InlineJsonWinsOverFileAndResource) {
  RemoteConfigUtils::SaveFile("rl_probe_settings", R"({"price": 20})");
  Remote(R"({"price": 30})");
  ProbeSettings s;
  s.Update();
  EXPECT_EQ(s.price, 30);
  EXPECT_EQ(s.name, "code");  // no lower layer ran
}

// Columns: remote value, whether a downloaded file {"price": 20} exists, the price after Update.
struct LayerCase {
  const char* remote;
  bool file;
  int price;
};

class LayerFallback : public RemoteConfigLayers, public ::testing::WithParamInterface<LayerCase> {};

// The remote value is tried first. When it cannot be applied, the saved file is next if the row
// asks for one, and then the resource.
TEST_P(LayerFallback, FallsBackLayerByLayer) {
  const auto& c = GetParam();
  if (c.file) RemoteConfigUtils::SaveFile("rl_probe_settings", R"({"price": 20})");
  Remote(c.remote);
  ProbeSettings s;
  s.Update();
  EXPECT_EQ(s.price, c.price);
}

// Broken JSON, a price of the wrong type and a URL all fall through to the next layer, giving 20
// with a file and 10 without. Plain words do not: the price stays at 1 even though a file exists.
INSTANTIATE_TEST_SUITE_P(Values, LayerFallback,
                         ::testing::Values(LayerCase{"", false, 10}, LayerCase{"", true, 20},
                                           LayerCase{"{broken", true, 20}, LayerCase{"{broken", false, 10},
                                           LayerCase{R"({"price": "dear"})", false, 10},
                                           LayerCase{"https://cdn.example.test/rl_probe_settings_v2.json", false, 10},
                                           LayerCase{"https://cdn.example.test/rl_probe_settings_v2.json", true, 20},
                                           LayerCase{"plain words", true, 1}));

TEST_F(RemoteConfigLayers, ADownloadedFileThatDoesNotApplyIsDeletedAndTheResourceApplied) {
  RemoteConfigUtils::SaveFile("rl_probe_settings", "{not json");
  ProbeSettings s;
  // Update both skips and removes the unreadable file, so a later load does not meet it again.
  s.Update();
  EXPECT_EQ(s.price, 10);
  EXPECT_FALSE(RemoteConfigUtils::HasFile("rl_probe_settings"));
}

TEST_F(RemoteConfigLayers, JsonThatFailsPartWayChangesNothing) {
  ProbeSettings s;
  // The first text has a valid price before a name of the wrong type. The price must still be 1
  // afterwards, so a failure part way may not leave earlier members changed. The other two nest
  // deeply below a single key.
  for (const std::string& json :
       {std::string(R"({"price": 5, "name": 7})"), testing_support::UnderKey("price", testing_support::DeepArrays()),
        testing_support::UnderKey("name", testing_support::DeepObjects())}) {
    EXPECT_FALSE(s.ApplyJson(json));
    EXPECT_EQ(s.price, 1);
    EXPECT_EQ(s.name, "code");
  }
}

TEST_F(RemoteConfigLayers, DroppingALayerTakesTheFileFirstThenTheActivatedValue) {
  remote->Activate({{"rl_probe_settings", R"({"price": 40})"}});
  RemoteConfigUtils::SaveFile("rl_probe_settings", R"({"price": 20})");
  ProbeSettings s;
  // Each call removes one layer and applies what is left, with no Update in between. The first
  // deletes the file and uncovers the activated 40; the second drops the activated value and
  // uncovers the resource's 10.
  RemoteConfigUtils::DeleteConfigFile(s, true);
  EXPECT_FALSE(RemoteConfigUtils::HasFile("rl_probe_settings"));
  EXPECT_EQ(s.price, 40);
  RemoteConfigUtils::DeleteConfigFile(s, true);
  EXPECT_FALSE(remote->HasInCache("rl_probe_settings"));
  EXPECT_EQ(s.price, 10);
}

// Columns: build version of the key, remembered URL (empty: none), file kept at start.
struct VersionCase {
  int build;
  const char* url;
  bool kept;
};

class VersionCheck : public RemoteConfigLayers, public ::testing::WithParamInterface<VersionCase> {};

// Initialize compares the version in the remembered URL with the build's version for the key. On a
// mismatch the file is deleted, the URL forgotten and the key flagged as new.
TEST_P(VersionCheck, KeepsOnlyFilesOfTheBuildsVersion) {
  const auto& c = GetParam();
  Write("assets/Settings/ConfigVersions.json", "{\"rl_probe_settings\": " + std::to_string(c.build) + "}");
  // The fixture has already set up version 2, so the versions must be reset again after the file
  // is rewritten.
  RemoteConfigUtils::ResetLocalVersions();
  RemoteConfigUtils::SaveFile("rl_probe_settings", R"({"price": 20})");
  RemoteConfigUtils::SetLastLoadedConfigUrl("rl_probe_settings", c.url);
  ProbeSettings s;
  s.Initialize();
  EXPECT_EQ(RemoteConfigUtils::HasFile("rl_probe_settings"), c.kept);
  EXPECT_EQ(RemoteConfigUtils::IsNewConfig("rl_probe_settings"), !c.kept);
  if (!c.kept) {
    EXPECT_EQ(RemoteConfigUtils::LastLoadedConfigUrl("rl_probe_settings"), "");
  }
}

// The version is the number after "_v" in the file name, in either letter case; the query and the
// fragment do not count, so "x_v2.json#_v3.json" is version 2. A name without a number, or no URL
// at all, acts as version 0, which suits build 0 but not build 1 or 2.
INSTANTIATE_TEST_SUITE_P(
    Urls, VersionCheck,
    ::testing::Values(VersionCase{2, "https://cdn.example.test/a/rl_probe_settings_v2.json?version=9", true},
                      VersionCase{2, "https://cdn.example.test/a/rl_probe_settings_v3.json", false},
                      VersionCase{2, "https://cdn.example.test/a/rl_probe_settings.json", false},
                      VersionCase{2, "https://cdn.example.test/A/RL_PROBE_SETTINGS_V2.JSON", true},
                      VersionCase{0, "https://cdn.example.test/a/rl_probe_settings.json", true},
                      VersionCase{0, "https://cdn.example.test/a/rl_probe_settings_v.json", true},
                      VersionCase{0, "", true}, VersionCase{1, "", false},
                      VersionCase{2, "https://cdn.example.test/x_v2.json#_v3.json", true}));

TEST_F(RemoteConfigLayers, KeyedPropertiesConvertPlainValues) {
  probe::SwitchSettings s;
  remote->defaults_["rl_probe_enabled"] = "true";
  // For a text property an empty remote value is still a value and replaces "none".
  remote->defaults_["rl_probe_keywords"] = "";
  s.Update();
  EXPECT_TRUE(s.enabled);
  EXPECT_EQ(s.keywords, "");
  remote->defaults_["rl_probe_enabled"] = "";  // does not convert: unchanged
  s.Update();
  EXPECT_TRUE(s.enabled);
}

TEST_F(RemoteConfigLayers, RememberedUrlRaisesTheNewConfigFlagOnlyWhenItChanges) {
  RemoteConfigUtils::UpdateLoadedConfigInfo("rl_probe_settings", "https://a.test/x_v2.json?version=1");
  EXPECT_TRUE(RemoteConfigUtils::IsNewConfig("rl_probe_settings"));
  RemoteConfigUtils::NewConfigProcessed("rl_probe_settings");
  // The comparison ignores letter case, so this spelling is not a new config and the URL stored
  // first stays as it was.
  RemoteConfigUtils::UpdateLoadedConfigInfo("rl_probe_settings", "HTTPS://A.TEST/X_V2.JSON?VERSION=1");
  EXPECT_FALSE(RemoteConfigUtils::IsNewConfig("rl_probe_settings"));
  RemoteConfigUtils::SetVersionUrl("rl_probe_settings", 6);
  // These preference names are spelled out because they identify saved data: renaming one would
  // cut off values already stored on a device.
  EXPECT_EQ(kiln::PlayerPrefs::GetInt("_versionUrlRemoteConfigManager:rl_probe_settings"), 6);
  EXPECT_EQ(kiln::PlayerPrefs::GetString("_RCM_rl_probe_settings_LastLoadedConfigUrl"),
            "https://a.test/x_v2.json?version=1");
}

TEST(RemoteConfigUtilsText, AbsoluteUris) {
  for (const char* yes : {"https://cdn.example.test/a_v2.json?version=3", "http://h/x", "https://h:8443/p#f"})
    EXPECT_TRUE(RemoteConfigUtils::IsAbsoluteUri(yes)) << yes;
  // A scheme alone is not enough: a host must follow it, and a space anywhere in the text rules it
  // out.
  for (const char* no : {"", "{\"a\":1}", "cdn.example.test/a.json", "https://", "https://h/a b", "true", "/x/y"})
    EXPECT_FALSE(RemoteConfigUtils::IsAbsoluteUri(no)) << no;
}

TEST_F(RemoteConfigLayers, KeysThatAreNotPlainNamesNeverBecomePaths) {
  // A key becomes part of a file name, so one with path parts is refused with a logged error and
  // nothing is written.
  RemoteConfigUtils::SaveFile("../escape", "{}");
  EXPECT_FALSE(fs::exists(dataDir.Path() / "escape.json"));
  EXPECT_TRUE(log.ContainsError("refused config key"));
}

}  // namespace
