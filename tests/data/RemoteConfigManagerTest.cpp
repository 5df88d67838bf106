/*
 * Drives RemoteConfigManager through whole synchronisations: registering defaults, fetching and
 * activating the service's values, downloading the configuration files that the values point to,
 * then announcing the end through OnSyncFinish. A fixture template builds the scene objects over a
 * scripted service, and tests write the service's next answer to a file before starting a run. One
 * instantiation needs no server and covers values, failures and time-outs; the other adds a local
 * HTTPS server and covers the download rules. Work advances with frames, so a test has to run
 * frames before an end can be recorded.
 */
#include "data/RemoteConfigManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <thread>

#include "data/FirebaseManager.h"
#include "data/PlayerPrefsKeys.h"
#include "data/settings/GameSettings.h"
#include "data/settings/RemoteConfigUtils.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/web/WebRequest.h"
#include "foundation/PlayerPrefsExtensions.h"
#include "sdk/remoteconfig/FirebaseRemoteConfig.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"
#include "foundation/jobs/JobManager.h"
#include "support/EngineFixture.h"
#include "support/HostileJson.h"
#include "support/Pump.h"
#include "support/TestHttpsServer.h"

namespace {

namespace fs = std::filesystem;
using Corvane::Models::Data::PlayerPrefsKeys;
using Corvane::Models::Data::Settings::GameSettings;
using Corvane::Models::Data::Settings::Base::RemoteConfigUtils;
using Corvane::Modules::FirebaseServices::FirebaseManager;
using Corvane::Modules::FirebaseServices::RemoteConfigManager;
using Firebase::RemoteConfig::ConfigInfo;
using Firebase::RemoteConfig::DependencyStatus;
using Firebase::RemoteConfig::FetchScript;
using Firebase::RemoteConfig::LastFetchStatus;
using Firebase::RemoteConfig::LocalRemoteConfig;
using Firebase::RemoteConfig::LocalRemoteConfigSettings;
using testing_support::TestHttpsServer;
using testing_support::TestRoute;

// The build's version table of these tests: the probe key is at version 2, the plain
// key at 0 (its files carry no "_v" suffix).
constexpr const char* kProbe = "rl_probe_settings";
constexpr const char* kPlain = "rl_plain_settings";
constexpr const char* kProbePath = "/cfg/rl_probe_settings_v2.json";
constexpr const char* kPlainPath = "/cfg/rl_plain_settings.json";

// The service's answers can be bent where the stand-in has no script for it.
class BentRemoteConfig : public LocalRemoteConfig {
 public:
  using LocalRemoteConfig::LocalRemoteConfig;
  // Real passes the inherited status through, Failure overwrites only the last fetch status, and
  // Throws raises from Info itself. They cover a fetch that was answered but whose status is bad
  // or cannot be read.
  enum class Status { Real, Failure, Throws };
  Status status = Status::Real;
  bool defaultsThrow = false;

  // Throwing before the base class is reached means that the completion callback is never called,
  // so the manager has only the exception to end the run by.
  void SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void()> done) override {
    if (defaultsThrow) throw std::runtime_error("no service");
    LocalRemoteConfig::SetDefaultsAsync(std::move(defaults), std::move(done));
  }
  ConfigInfo Info() const override {
    ConfigInfo info = LocalRemoteConfig::Info();
    if (status == Status::Throws) throw std::runtime_error("status unreadable");
    if (status == Status::Failure) info.lastFetchStatus = LastFetchStatus::Failure;
    return info;
  }
};

// Services object and remote-config component as the scene has them, over a
// scripted service whose "remote" values a test writes. The services object's own
// check reports the SDK unavailable, so the test alone starts synchronisations.
template <class Base>
class SyncFixture : public Base {
 protected:
  // The order counts: the version table is written before the cached versions are reset, so a
  // later lookup finds the new one, and the scripted service becomes the default instance before
  // the components exist. The defaults are set on the component before its first frame.
  SyncFixture() {
    kiln::Resources::SetRoot((this->dataDir.Path() / "assets").string());
    WriteFile(this->dataDir.Path() / "assets/Settings/ConfigVersions.json",
              R"({"rl_probe_settings": 2, "rl_plain_settings": 0})");
    RemoteConfigUtils::ResetLocalVersions();
    FirebaseManager::DependenciesCheckFinished = false;

    LocalRemoteConfigSettings settings;
    settings.sdkDir = this->dataDir.Path() / "sdk";
    settings.readEnvironment = false;
    service = std::make_shared<BentRemoteConfig>(settings);
    service->SetDependencyStatus(DependencyStatus::UnavailableOther);
    Firebase::RemoteConfig::FirebaseRemoteConfig::SetDefaultInstance(service);

    auto* services = kiln::GameObject::Create("services");
    remote = services->AddComponent<RemoteConfigManager>();
    // These three keys also bound what can be read: tests use keys outside the list, such as
    // "rl_unlisted", to show that they stay empty.
    remote->defaults_ = {{kProbe, "{}"}, {kPlain, "{}"}, {"rl_switch", "off"}};
    services->AddComponent<FirebaseManager>()->remoteConfigManager = remote;
    // Each end of a synchronisation appends its flag, so the list gives both the number of ends
    // and their results. The subscription is held in a member for as long as the fixture lives.
    ends = remote->OnSyncFinish.Add([this](bool ok) { finished.push_back(ok); });
    this->Frames(1);  // the services object's check answers
  }
  // Puts back the process-wide asset root and drops the cached version table, so that later tests
  // do not read the temporary one.
  ~SyncFixture() override {
    kiln::Resources::SetRoot(RUNELEAF_ASSETS_DIR);
    RemoteConfigUtils::ResetLocalVersions();
  }

  static void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  // What the server holds for the next fetch.
  void Remote(const kiln::Json& values) { WriteFile(this->dataDir.Path() / "sdk/remote_config.json", values.dump()); }

  // Runs frames until `done` holds, bounded in real time (see testing_support::PumpUntil).
  bool PumpUntil(const std::function<bool()>& done, double limitSeconds = 20.0) {
    return testing_support::PumpUntil([this] { this->Frames(1); }, done, limitSeconds);
  }
  // Starts a synchronisation and runs it to its end; the flag it ended with.
  std::optional<bool> Sync(bool initialize = false) {
    // Counting ends rather than testing for a non-empty list lets this be called several times in
    // one test: with one end recorded, it waits for the second.
    const size_t before = finished.size();
    if (initialize) remote->Initialize();
    else remote->Fetch();
    if (!PumpUntil([&] { return finished.size() > before; })) return std::nullopt;
    return finished.back();
  }

  std::shared_ptr<BentRemoteConfig> service;
  RemoteConfigManager* remote = nullptr;
  std::vector<bool> finished;
  kiln::Subscription ends;
};

using RemoteConfigSync = SyncFixture<testing_support::EngineTest>;

class RemoteConfigDownloads : public SyncFixture<testing_support::HttpsEngineTest> {
 protected:
  void SetUp() override {
    SyncFixture::SetUp();
    // The base set-up may skip the test, and a skip there returns only from the base function,
    // hence this check before the server is used.
    if (IsSkipped()) return;
    // Requests verify the server's certificate, so the local server's own authority file has to be
    // made known to them first.
    kiln::WebRequest::SetDefaultCaFile(server->CaFile());
    server->Route(kProbePath, TestRoute(R"({"price": 20})"));
    server->Route(kPlainPath, TestRoute(R"({"name": "plain"})"));
  }
  size_t Requests(const char* path) const { return server->RequestCount(path); }
};

// ---- values -------------------------------------------------------------------------

TEST_F(RemoteConfigSync, BeforeTheFirstActivationValuesAreTheSceneDefaults) {
  // The value "on" is already waiting at the service, yet both readers give the default "off".
  // HasInCache is false because a scene default does not count as a cached value.
  Remote({{"rl_switch", "on"}});
  EXPECT_EQ(remote->GetValue("rl_switch"), "off");
  EXPECT_EQ(remote->Get("rl_switch"), "off");
  EXPECT_FALSE(remote->HasInCache("rl_switch"));
}

// Activation fills the cache with the service's value for each default key. kPlain has no remote
// value, so its registered "{}" comes through, while "rl_unlisted" has a remote value but no
// default and stays out.
TEST_F(RemoteConfigSync, AfterActivationEveryDefaultKeyReadsTheServicesValue) {
  Remote({{"rl_switch", "on"}, {"rl_unlisted", "x"}});
  ASSERT_EQ(Sync(true), true);
  EXPECT_EQ(remote->GetValue("rl_switch"), "on");
  EXPECT_EQ(remote->GetValue(kPlain), "{}") << "no remote value: the registered default";
  EXPECT_TRUE(remote->HasInCache(kPlain));
  EXPECT_EQ(remote->GetValue("rl_unlisted"), "") << "keys outside the defaults are not read";
  EXPECT_FALSE(remote->HasInCache("rl_unlisted"));
}

// A key missing from the defaults reads empty at every stage.
TEST_F(RemoteConfigSync, AKeyMissingFromTheDefaultsIsEmptyBeforeAndAfter) {
  Remote({{"rl_missing", "remote"}});
  EXPECT_EQ(remote->GetValue("rl_missing"), "");
  ASSERT_EQ(Sync(true), true);
  EXPECT_EQ(remote->GetValue("rl_missing"), "");
}

// After the removal the read is empty, not the scene default "off": once values have been
// activated, the defaults no longer serve as a fallback. The next synchronisation fills the cache
// again.
TEST_F(RemoteConfigSync, RemoveInCacheDropsOneValueUntilTheNextSynchronisation) {
  Remote({{"rl_switch", "on"}});
  ASSERT_EQ(Sync(true), true);
  remote->RemoveInCache("rl_switch");
  EXPECT_FALSE(remote->HasInCache("rl_switch"));
  EXPECT_EQ(remote->GetValue("rl_switch"), "");
  ASSERT_EQ(Sync(), true);
  EXPECT_EQ(remote->GetValue("rl_switch"), "on");
}

// ---- the synchronisation --------------------------------------------------------------

TEST_F(RemoteConfigSync, ASynchronisationEndsOnceWithTrueAndClearsTheRunningFlag) {
  remote->Initialize();
  EXPECT_TRUE(remote->IsSyncStarted());
  ASSERT_TRUE(PumpUntil([&] { return !finished.empty(); }));
  // Extra frames after the end give a second announcement the chance to show up.
  Frames(5);
  EXPECT_EQ(finished, std::vector<bool>{true});
  EXPECT_FALSE(remote->IsSyncStarted());
}

// Both entry points are ignored while a run is under way: three calls produce one end and one read
// of the source. The flag is raised within Fetch itself, before a frame passes, so the second call
// already sees it.
TEST_F(RemoteConfigSync, FetchWhileASynchronisationRunsDoesNothing) {
  remote->Fetch();
  ASSERT_TRUE(remote->IsSyncStarted());
  remote->Fetch();
  remote->Initialize();
  ASSERT_TRUE(PumpUntil([&] { return !finished.empty(); }));
  Frames(5);
  EXPECT_EQ(finished.size(), 1u);
  EXPECT_EQ(service->SourceReads(), 1);
}

// The probe's value is inline JSON, not an address, so it queues no download, and the run must end
// by itself rather than wait for a last download. The second run proves that the running flag was
// released.
TEST_F(RemoteConfigSync, ASynchronisationWithNothingToDownloadStillEndsAndALaterFetchRuns) {
  Remote({{kProbe, R"({"price": 3})"}, {"rl_switch", "on"}});
  ASSERT_EQ(Sync(true), true);
  EXPECT_FALSE(remote->IsSyncStarted());
  Remote({{"rl_switch", "later"}});
  ASSERT_EQ(Sync(), true);
  EXPECT_EQ(service->SourceReads(), 2);
  EXPECT_EQ(remote->GetValue("rl_switch"), "later");
}

// Columns: how the fetch is answered.
struct FailedFetchCase {
  const char* name;
  FetchScript script;
  BentRemoteConfig::Status status;
  friend void PrintTo(const FailedFetchCase& c, std::ostream* os) { *os << c.name; }
};

class FailedFetch : public RemoteConfigSync, public ::testing::WithParamInterface<FailedFetchCase> {};

// A good run fills the cache with "first", the bad one must leave it there, and the third picks up
// "second", which has been waiting at the service since before the failure.
TEST_P(FailedFetch, EndsOnceWithFalseKeepsTheCacheAndLetsTheNextFetchRun) {
  Remote({{"rl_switch", "first"}});
  ASSERT_EQ(Sync(true), true);
  Remote({{"rl_switch", "second"}});
  service->ScriptNextFetch(GetParam().script);
  service->status = GetParam().status;
  remote->Fetch();
  // A scripted time-out answers after the service's own fetch time-out.
  engine.RunFor(service->Settings().fetchTimeoutSeconds + 1);
  EXPECT_EQ(finished, (std::vector<bool>{true, false}));
  EXPECT_FALSE(remote->IsSyncStarted());
  EXPECT_EQ(remote->GetValue("rl_switch"), "first");

  // The script applied to one fetch only, but the bent status persists and has to be reset by
  // hand.
  service->status = BentRemoteConfig::Status::Real;
  ASSERT_EQ(Sync(), true);
  EXPECT_EQ(remote->GetValue("rl_switch"), "second");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, FailedFetch,
    ::testing::Values(FailedFetchCase{"Failure", FetchScript::Failure, BentRemoteConfig::Status::Real},
                      FailedFetchCase{"Throttled", FetchScript::Throttled, BentRemoteConfig::Status::Real},
                      FailedFetchCase{"TimeOut", FetchScript::TimeOut, BentRemoteConfig::Status::Real},
                      FailedFetchCase{"StatusNotSuccess", FetchScript::Normal, BentRemoteConfig::Status::Failure},
                      FailedFetchCase{"StatusUnreadable", FetchScript::Normal, BentRemoteConfig::Status::Throws}),
    [](const auto& info) { return std::string(info.param.name); });

// The exception thrown on registration is turned into an ordinary end with false before any fetch,
// hence no read of the source.
TEST_F(RemoteConfigSync, AFailedRegistrationOfTheDefaultsEndsWithFalse) {
  service->defaultsThrow = true;
  EXPECT_EQ(Sync(true), false);
  EXPECT_FALSE(remote->IsSyncStarted());
  EXPECT_EQ(service->SourceReads(), 0);
}

TEST_F(RemoteConfigSync, AServiceThatNeverAnswersFailsTheSynchronisationAfterTheTimeOut) {
  // The manager's own limit covers a service that stays silent. With 10 s set, nothing has ended
  // after 9, and after 9 + 2 = 11 the run has failed.
  remote->serviceTimeoutSeconds = 10;
  service->ScriptNextFetch(FetchScript::NoAnswer);
  remote->Fetch();
  engine.RunFor(9);
  EXPECT_TRUE(finished.empty());
  EXPECT_TRUE(remote->IsSyncStarted());
  engine.RunFor(2);
  EXPECT_EQ(finished, std::vector<bool>{false});
  EXPECT_FALSE(remote->IsSyncStarted());
  EXPECT_TRUE(log.ContainsWarning("no answer to the fetch"));
  EXPECT_EQ(Sync(), true) << "the hung fetch does not block the next one";
}

TEST_F(RemoteConfigSync, ALateAnswerOfATimedOutFetchIsIgnored) {
  remote->serviceTimeoutSeconds = 10;
  // The service answers the first fetch after its own 30 s; the second never.
  service->ScriptNextFetch(FetchScript::TimeOut);
  service->ScriptNextFetch(FetchScript::NoAnswer);
  remote->Fetch();
  engine.RunFor(11);
  ASSERT_EQ(finished, std::vector<bool>{false});
  remote->Fetch();
  engine.RunFor(9);  // 30 s in: the first fetch's late failure arrives
  EXPECT_EQ(finished, std::vector<bool>{false});
  EXPECT_TRUE(remote->IsSyncStarted()) << "the running fetch is not ended by the old answer";
  engine.RunFor(2);
  EXPECT_EQ(finished, (std::vector<bool>{false, false}));
}

TEST_F(RemoteConfigSync, WithTheDebugSwitchOnTheSynchronisationEndsRightAfterActivation) {
  Corvane::Utils::PlayerPrefsExtensions::SetBool(PlayerPrefsKeys::kDebugStopConfigsLoad, true);
  Remote({{kPlain, "https://127.0.0.1:1/cfg/rl_plain_settings.json"}});
  ASSERT_EQ(Sync(true), true);
  EXPECT_EQ(remote->GetValue(kPlain), "https://127.0.0.1:1/cfg/rl_plain_settings.json");
  // No current job on the list shows that no download was started, so the address is merely kept
  // as a value.
  EXPECT_EQ(Corvane::Utils::Jobs::JobManager::Instance()->CurrentJob("DefaultList"), nullptr);
  EXPECT_FALSE(remote->IsSyncStarted());
}

// ---- the registry ---------------------------------------------------------------------

TEST_F(RemoteConfigSync, TheEndOfASynchronisationBuildsTheRegistryWhenNoneExists) {
  // The registry must be absent beforehand, or the last check would pass without the
  // synchronisation having built anything.
  ASSERT_TRUE(GameSettings::IsNull());
  ASSERT_EQ(Sync(true), true);
  EXPECT_FALSE(GameSettings::IsNull());
}

// Comparing addresses shows that the same object lives on, so references to it stay valid, and
// exactly one OnUpdate tells listeners about the run.
TEST_F(RemoteConfigSync, AnExistingRegistryIsReappliedNotRebuilt) {
  GameSettings* before = &GameSettings::Instance();
  int updates = 0;
  auto counting = GameSettings::OnUpdate.Add([&] { ++updates; });
  ASSERT_EQ(Sync(true), true);
  EXPECT_EQ(&GameSettings::Instance(), before);
  EXPECT_EQ(updates, 1);
}

TEST_F(RemoteConfigSync, AFailedSynchronisationBuildsNoRegistry) {
  service->ScriptNextFetch(FetchScript::Failure);
  ASSERT_EQ(Sync(true), false);
  EXPECT_TRUE(GameSettings::IsNull());
}

// ---- downloads --------------------------------------------------------------------------

// Columns: the query (or path) of the probe key's URL, the version stored before, whether
// it is downloaded, the version stored after.
struct GateCase {
  const char* name;
  const char* path;
  // 0 stands for no stored version: the test then writes none, and a key without a version also
  // reads back as 0.
  int storedBefore;
  bool downloaded;
  int storedAfter;
  friend void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }
};

class DownloadGate : public RemoteConfigDownloads, public ::testing::WithParamInterface<GateCase> {};

// Two conditions decide: the path must be that of the build's version, and the query's version
// must exceed the stored one. With 5 stored, version=5 is skipped and version=6 is fetched;
// version=9 on the v3 path is refused although 9 is above 0. Without a usable number, as with
// "abc", the file is fetched and the stored version stays as it was.
TEST_P(DownloadGate, DownloadsOnlyNewerVersionsOfTheBuildsFile) {
  const auto& c = GetParam();
  // The other build's file does exist on the server, so a refusal comes from the manager and not
  // from a missing route, and a wrong download would be counted.
  server->Route("/cfg/rl_probe_settings_v3.json", TestRoute(R"({"price": 30})"));
  if (c.storedBefore) RemoteConfigUtils::SetVersionUrl(kProbe, c.storedBefore);
  const std::string url = server->Url(c.path);
  Remote({{kProbe, url}});
  ASSERT_EQ(Sync(true), true);
  EXPECT_EQ(Requests(kProbePath) + Requests("/cfg/rl_probe_settings_v3.json"), c.downloaded ? 1u : 0u);
  EXPECT_EQ(RemoteConfigUtils::HasFile(kProbe), c.downloaded);
  EXPECT_EQ(RemoteConfigUtils::GetVersionUrl(kProbe), c.storedAfter);
  EXPECT_EQ(RemoteConfigUtils::LastLoadedConfigUrl(kProbe), c.downloaded ? url : "");
  EXPECT_FALSE(remote->IsSyncStarted());
}

INSTANTIATE_TEST_SUITE_P(
    Urls, DownloadGate,
    ::testing::Values(GateCase{"SameVersionIsNotFetchedAgain", "/cfg/rl_probe_settings_v2.json?version=5", 5, false, 5},
                      GateCase{"NewerVersionIsFetchedAndStored", "/cfg/rl_probe_settings_v2.json?version=6", 5, true, 6},
                      GateCase{"OlderVersionIsSkipped", "/cfg/rl_probe_settings_v2.json?version=4", 7, false, 7},
                      GateCase{"FirstVersionOverNone", "/cfg/rl_probe_settings_v2.json?a=1&version=1", 0, true, 1},
                      GateCase{"NoVersionKeepsTheStoredOne", "/cfg/rl_probe_settings_v2.json", 3, true, 3},
                      GateCase{"VersionNotANumber", "/cfg/rl_probe_settings_v2.json?version=abc", 2, true, 2},
                      GateCase{"PathOfAnotherBuildVersion", "/cfg/rl_probe_settings_v3.json?version=9", 0, false, 0},
                      GateCase{"PathOfAnotherBuildVersionNoQuery", "/cfg/rl_probe_settings_v3.json", 0, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a version there is nothing to compare, so three runs cost three requests even though the
// file is already in place after the first.
TEST_F(RemoteConfigDownloads, AUrlWithoutVersionIsDownloadedAtEverySynchronisation) {
  Remote({{kPlain, server->Url(kPlainPath)}});
  ASSERT_EQ(Sync(true), true);
  ASSERT_EQ(Sync(), true);
  ASSERT_EQ(Sync(), true);
  EXPECT_EQ(Requests(kPlainPath), 3u);
  EXPECT_EQ(RemoteConfigUtils::GetFile(kPlain), R"({"name": "plain"})");
}

TEST_F(RemoteConfigDownloads, ADownloadStoresTheFileTheUrlAndTheVersion) {
  const std::string url = server->Url(std::string(kProbePath) + "?version=4");
  Remote({{kProbe, url}});
  ASSERT_EQ(Sync(true), true);
  EXPECT_EQ(RemoteConfigUtils::GetFile(kProbe), R"({"price": 20})");
  EXPECT_EQ(RemoteConfigUtils::LastLoadedConfigUrl(kProbe), url);
  EXPECT_TRUE(RemoteConfigUtils::IsNewConfig(kProbe));
  EXPECT_EQ(RemoteConfigUtils::GetVersionUrl(kProbe), 4);
}

TEST_F(RemoteConfigDownloads, OneJobPerDownloadOnTheDefaultListAndOneEndAfterTheLast) {
  Remote({{kProbe, server->Url(kProbePath)}, {kPlain, server->Url(kPlainPath)}});
  // What exists when the end is announced.
  std::vector<bool> filesAtEnd;
  // A second listener records the files at the very moment of the announcement; a check made
  // afterwards could not tell a file that landed late.
  auto probe = remote->OnSyncFinish.Add([&](bool) {
    filesAtEnd = {RemoteConfigUtils::HasFile(kPlain), RemoteConfigUtils::HasFile(kProbe)};
  });
  remote->Initialize();
  // Values enter the cache before the downloads finish, and this moment is used to look at the
  // queue: one job current, one waiting, no end yet.
  ASSERT_TRUE(PumpUntil([&] { return remote->HasInCache(kProbe); }));
  auto* jobs = Corvane::Utils::Jobs::JobManager::Instance();
  EXPECT_NE(jobs->CurrentJob("DefaultList"), nullptr);
  EXPECT_EQ(jobs->QueuedCount("DefaultList"), 1u);
  EXPECT_TRUE(finished.empty());
  EXPECT_TRUE(remote->IsSyncStarted());
  ASSERT_TRUE(PumpUntil([&] { return !finished.empty(); }));
  Frames(5);
  EXPECT_EQ(finished, std::vector<bool>{true});
  EXPECT_EQ(filesAtEnd, (std::vector<bool>{true, true}));
  // One at a time, in key order.
  auto requests = server->Requests();
  ASSERT_EQ(requests.size(), 2u);
  // "rl_plain_settings" sorts before "rl_probe_settings", since l comes before r, although the
  // test lists the probe first.
  EXPECT_EQ(requests[0].path, kPlainPath);
  EXPECT_EQ(requests[1].path, kProbePath);
}

// Columns: what the server answers for the probe file; whether the answer arrived
// whole (a file that fails its check), so that its version is remembered.
struct BrokenCase {
  const char* name;
  TestRoute route;
  bool arrived = false;
  friend void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }
};

class BrokenDownload : public RemoteConfigDownloads, public ::testing::WithParamInterface<BrokenCase> {};

// Three runs on one key. The first gets the broken answer for version 6. Before the second the
// server's answer is mended while the URL stays the same: a transport failure is retried, two
// requests in all, and a remembered file is not, one request. The third offers version 7, which is
// above the 6 remembered by then in either case, so the file is stored.
TEST_P(BrokenDownload, StoresNothingAndIsFetchedAgainWhenItCouldChange) {
  const BrokenCase& c = GetParam();
  server->Route(kProbePath, c.route);
  const std::string url = server->Url(std::string(kProbePath) + "?version=6");
  Remote({{kProbe, url}});
  ASSERT_EQ(Sync(true), true) << "a failed download still ends the synchronisation normally";
  EXPECT_FALSE(RemoteConfigUtils::HasFile(kProbe));
  EXPECT_FALSE(RemoteConfigUtils::IsNewConfig(kProbe));
  // A transport failure is tried again at the next synchronisation; a file that came
  // whole but fails its check is remembered by address and version, as a stored and
  // then deleted file would be, and fetched again only under a new version.
  EXPECT_EQ(RemoteConfigUtils::GetVersionUrl(kProbe), c.arrived ? 6 : 0);
  EXPECT_EQ(RemoteConfigUtils::LastLoadedConfigUrl(kProbe), c.arrived ? url : "");

  server->Route(kProbePath, TestRoute(R"({"price": 20})"));
  ASSERT_EQ(Sync(), true);
  EXPECT_EQ(Requests(kProbePath), c.arrived ? 1u : 2u);
  EXPECT_EQ(RemoteConfigUtils::HasFile(kProbe), !c.arrived);

  Remote({{kProbe, server->Url(std::string(kProbePath) + "?version=7")}});
  ASSERT_EQ(Sync(), true);
  EXPECT_EQ(RemoteConfigUtils::GetFile(kProbe), R"({"price": 20})");
  EXPECT_EQ(RemoteConfigUtils::GetVersionUrl(kProbe), 7);
}

// An error status counts as not arrived even when the body is valid JSON, as in NotFound. The five
// cases marked true do arrive but fail the check: unfinished JSON, an array, a bare string, an
// empty body, and nesting that is too deep.
INSTANTIATE_TEST_SUITE_P(Answers, BrokenDownload,
                         ::testing::Values(BrokenCase{"NotFound", TestRoute(R"({"price": 1})", 404)},
                                           BrokenCase{"ServerError", TestRoute("{}", 500)},
                                           BrokenCase{"NotJson", TestRoute(R"({"price": 2)"), true},
                                           BrokenCase{"JsonArray", TestRoute("[1, 2]"), true},
                                           BrokenCase{"JsonText", TestRoute(R"("price")"), true},
                                           BrokenCase{"Empty", TestRoute(""), true},
                                           BrokenCase{"NestedTooDeep",
                                                      TestRoute(testing_support::UnderKey("price", testing_support::DeepArrays())),
                                                      true},
                                           BrokenCase{"CutOff", TestRoute(R"({"price": 9})").Drop()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigDownloads, AnUnreachableServerStoresNothing) {
  Remote({{kPlain, TestHttpsServer::ClosedPortUrl(kPlainPath)}});
  ASSERT_EQ(Sync(true), true);
  EXPECT_FALSE(RemoteConfigUtils::HasFile(kPlain));
  EXPECT_EQ(RemoteConfigUtils::LastLoadedConfigUrl(kPlain), "");
}

TEST_F(RemoteConfigDownloads, AHungDownloadTimesOutAndDoesNotBlockLaterSynchronisations) {
  // One second against a delay of 60 means that the download is given up long before the answer.
  // The second run then shows that the job list is free again, because a stuck job would hold back
  // the later one.
  remote->downloadTimeoutSeconds = 1;
  server->Route(kPlainPath, TestRoute(R"({"name": "late"})").Delay(60));
  Remote({{kPlain, server->Url(kPlainPath)}});
  ASSERT_EQ(Sync(true), true);
  EXPECT_FALSE(remote->IsSyncStarted());
  EXPECT_FALSE(RemoteConfigUtils::HasFile(kPlain));

  server->Route(kPlainPath, TestRoute(R"({"name": "plain"})"));
  ASSERT_EQ(Sync(), true);
  EXPECT_EQ(RemoteConfigUtils::GetFile(kPlain), R"({"name": "plain"})");
}

TEST_F(RemoteConfigDownloads, AnOversizedFileIsNotStored) {
  // The padding alone has kMaxConfigFileBytes characters and the JSON around it adds 11 more, so
  // the body is just over the limit yet well-formed. Its size is then the only ground for refusing
  // it.
  std::string big = R"({"pad": ")" + std::string(RemoteConfigManager::kMaxConfigFileBytes, 'x') + "\"}";
  server->Route(kPlainPath, TestRoute(big));
  Remote({{kPlain, server->Url(kPlainPath)}});
  ASSERT_EQ(Sync(true), true);
  EXPECT_FALSE(RemoteConfigUtils::HasFile(kPlain));
}

// Columns: a remote value that must never be downloaded.
class NotDownloaded : public RemoteConfigDownloads, public ::testing::WithParamInterface<const char*> {};

TEST_P(NotDownloaded, ValuesThatAreNotHttpsAddressesAreNotFetched) {
  std::string value = GetParam();
  const std::string port = std::to_string(server->Port());
  // The port is known only once the server runs, so the marker is filled in here. With the real
  // port, a request sent by mistake would reach the server and be counted. Values without the
  // marker pass unchanged.
  if (auto at = value.find("PORT"); at != std::string::npos) value.replace(at, 4, port);
  Remote({{kPlain, value}});
  ASSERT_EQ(Sync(true), true);
  EXPECT_TRUE(server->Requests().empty());
  EXPECT_FALSE(RemoteConfigUtils::HasFile(kPlain));
  EXPECT_EQ(RemoteConfigUtils::LastLoadedConfigUrl(kPlain), "");
}

INSTANTIATE_TEST_SUITE_P(Values, NotDownloaded,
                         ::testing::Values("http://127.0.0.1:PORT/cfg/rl_plain_settings.json",
                                           "ftp://127.0.0.1:PORT/cfg/rl_plain_settings.json",
                                           "file:///etc/rl_plain_settings.json", R"({"name": "inline"})",
                                           "/cfg/rl_plain_settings.json", "Resources", ""));

// A query can carry credentials, so the refusal is logged but the text after the question mark
// must stay out of the log.
TEST_F(RemoteConfigDownloads, ARefusedPlainHttpAddressIsLoggedWithoutItsQuery) {
  Remote({{kPlain, "http://127.0.0.1:1/cfg/rl_plain_settings.json?token=secret"}});
  ASSERT_EQ(Sync(true), true);
  EXPECT_TRUE(log.ContainsWarning("only https"));
  EXPECT_FALSE(log.Contains(kiln::LogLevel::Warning, "secret"));
}

TEST_F(RemoteConfigDownloads, AComponentDestroyedDuringItsDownloadsIsNotCalledBack) {
  Remote({{kPlain, server->Url(kPlainPath)}});
  remote->Initialize();
  ASSERT_TRUE(PumpUntil([&] { return remote->HasInCache(kPlain); }));
  // Destroying the owner does not cancel its job: the job finishes, stores the file and calls no
  // one. The wait below watches the job list because no end will be recorded.
  kiln::Destroy(&remote->GetGameObject());
  ASSERT_TRUE(PumpUntil([&] { return Corvane::Utils::Jobs::JobManager::Instance()->CurrentJob("DefaultList") == nullptr; }));
  EXPECT_TRUE(finished.empty());
  EXPECT_EQ(RemoteConfigUtils::GetFile(kPlain), R"({"name": "plain"})") << "the download itself still lands";
}

}  // namespace
