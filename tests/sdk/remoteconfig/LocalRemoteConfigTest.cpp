/*
 * Runs a remote config service end to end against a temporary data folder, an https test server
 * and a scripted failure queue. A test writes a file under sdkDir, asks for a fetch and runs
 * frames, because answers are delivered by the engine loop and not inside the call. Fetched values
 * stay pending until an activate puts them in front of the defaults. The fixture template holds
 * the shared paths and the helpers that pair each call with the frames it needs, so the same
 * helpers serve both the plain and the https tests. What a service stores lies in the same folder,
 * so building a second one there plays a restart.
 */
#include "engine/Files.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "sdk/remoteconfig/FirebaseRemoteConfig.h"
#include "support/EngineFixture.h"
#include "support/HostileJson.h"
#include "support/TestHttpsServer.h"
#include "support/Pump.h"

namespace fs = std::filesystem;
using namespace Firebase::RemoteConfig;
using kiln::TimeSpan;
using testing_support::EngineTest;
using testing_support::TestHttpsServer;
using testing_support::TestRoute;

namespace {

// 100,000 arrays (or objects) deep under one key: 200 KB, under the size cap.
std::string DeepArrays() { return testing_support::UnderKey("x", testing_support::DeepArrays()); }
std::string DeepObjects() { return testing_support::UnderKey("x", testing_support::DeepObjects()); }

// Creates the parent folder first, since an ofstream does not create directories. Binary mode
// keeps bytes such as \xFF\xFE exactly as given. The stream is a temporary, so the file is flushed
// and closed when the statement ends, before any fetch can read it. Text already in the file is
// replaced.
void WriteFile(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// Gives empty text when the file could not be read, so a caller cannot tell that case from an
// empty file.
std::string ReadFile(const fs::path& p) { return kiln::ReadFile(p).value_or(""); }

// The service's helpers over either fixture (with or without a server of its own).
template <class Base>
class RemoteConfigFixture : public Base {
 protected:
  // Turning the environment off keeps a variable set on the machine from supplying an address and
  // changing the results. A test that needs other limits alters the returned copy before it builds
  // the service.
  LocalRemoteConfigSettings Settings() {
    LocalRemoteConfigSettings s;
    s.sdkDir = sdkDir;
    s.readEnvironment = false;
    return s;
  }
  // Each call builds a separate service over the same sdkDir. A second one therefore starts from
  // the state file the first one left, which is how the tests act out a restart.
  std::unique_ptr<LocalRemoteConfig> Make() { return std::make_unique<LocalRemoteConfig>(Settings()); }

  // Fetches and runs frames until the answer comes (or `frames` have passed).
  std::optional<FetchResult> Fetch(LocalRemoteConfig& rc, TimeSpan expiration = TimeSpan(), int frames = 3) {
    // The callback writes into this local by reference, so this helper is for fetches that answer
    // within `frames` frames. Slower ones belong in FetchOverNetwork.
    std::optional<FetchResult> got;
    rc.FetchAsync(expiration, [&](const FetchResult& r) { got = r; });
    // Stops on the frame that brings the answer. With the default of 3, an answer on the first
    // frame costs one frame, while silence costs three and returns an empty optional.
    for (int i = 0; i < frames && !got; ++i) this->Frames(1);
    return got;
  }
  // As Fetch, for fetches that go over the network: frames with short sleeps,
  // bounded in real time.
  std::optional<FetchResult> FetchOverNetwork(LocalRemoteConfig& rc) {
    std::optional<FetchResult> got;
    rc.FetchAsync(TimeSpan(), [&](const FetchResult& r) { got = r; });
    testing_support::PumpUntil([this] { this->Frames(1); }, [&] { return got.has_value(); });
    return got;
  }
  // One frame is enough for the queued answer. True means newer fetched values became active,
  // false means nothing was waiting, and an empty optional means no answer came, which compares
  // unequal to both.
  std::optional<bool> Activate(LocalRemoteConfig& rc) {
    std::optional<bool> got;
    rc.ActivateAsync([&](bool a) { got = a; });
    this->Frames(1);
    return got;
  }

  // `this->` is required because dataDir belongs to a base that depends on the template parameter.
  // The order of these fields matters too: the two file paths are built from sdkDir, so it must be
  // declared before them.
  fs::path sdkDir = this->dataDir.Path() / "sdk";
  fs::path valuesFile = sdkDir / LocalRemoteConfig::kValuesFile;
  fs::path stateFile = sdkDir / LocalRemoteConfig::kStateFile;
};

using RemoteConfigTest = RemoteConfigFixture<EngineTest>;

// ---- values ---------------------------------------------------------------------------

TEST_F(RemoteConfigTest, BeforeAnyFetchDefaultsServe) {
  auto rc = Make();
  // No frame runs before the values are read, so defaults have to take effect inside the call;
  // only the callback is deferred. A null callback is accepted.
  rc->SetDefaultsAsync({{"rl_hints", "3"}}, nullptr);
  EXPECT_EQ(rc->Info().lastFetchStatus, LastFetchStatus::NoFetchYet);
  // A default-constructed time marks a service that has not fetched yet.
  EXPECT_EQ(rc->Info().fetchTime, kiln::DateTime());
  EXPECT_EQ(rc->GetValue("rl_hints").StringValue(), "3");
  EXPECT_EQ(rc->GetValue("rl_hints").Source(), ValueSource::DefaultValue);
  EXPECT_EQ(rc->GetValue("unknown").StringValue(), "");
  // A key with neither a fetched value nor a default still gives a value: empty text whose source
  // is StaticValue. Source is what tells it from a default that happens to be empty.
  EXPECT_EQ(rc->GetValue("unknown").Source(), ValueSource::StaticValue);
}

TEST_F(RemoteConfigTest, FetchedValuesShowOnlyOnceActivated) {
  WriteFile(valuesFile, R"({"rl_hints": "5", "rl_new": "x"})");
  auto rc = Make();
  rc->SetDefaultsAsync({{"rl_hints", "3"}}, nullptr);
  auto r = Fetch(*rc);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->Succeeded()) << r->error;
  EXPECT_EQ(rc->Info().lastFetchStatus, LastFetchStatus::Success);
  EXPECT_EQ(rc->Info().fetchTime, clock.UtcNow());
  EXPECT_EQ(rc->GetValue("rl_hints").StringValue(), "3") << "not yet activated";
  EXPECT_EQ(Activate(*rc), true);
  EXPECT_EQ(rc->GetValue("rl_hints").StringValue(), "5");
  EXPECT_EQ(rc->GetValue("rl_hints").Source(), ValueSource::RemoteValue);
  // rl_hints is both a default and a fetched key but is listed once, and rl_new is listed although
  // it has no default. The vectors are compared in order.
  EXPECT_EQ(rc->Keys(), (std::vector<std::string>{"rl_hints", "rl_new"}));
  EXPECT_EQ(Activate(*rc), false) << "nothing newer to activate";
}

TEST_F(RemoteConfigTest, CallbacksNeverRunInsideTheCall) {
  auto rc = Make();
  // Each of the four calls adds one. The count is 0 straight after them and 4 after a single
  // frame, so the fetch answers on that frame as well.
  int calls = 0;
  rc->SetDefaultsAsync({}, [&] { ++calls; });
  rc->FetchAsync(TimeSpan(), [&](const FetchResult&) { ++calls; });
  rc->ActivateAsync([&](bool) { ++calls; });
  rc->CheckAndFixDependenciesAsync([&](DependencyStatus) { ++calls; });
  EXPECT_EQ(calls, 0);
  Frames(1);
  EXPECT_EQ(calls, 4);
}

// Columns: JSON value in the file, the text the game gets.
struct ValueCase {
  std::string json;
  std::string text;
};

// Takes WithParamInterface and not TestWithParam, because the fixture already derives from the
// test base class and a second copy of it would be ambiguous.
class RemoteConfigValueTest : public RemoteConfigTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(RemoteConfigValueTest, JsonValuesAreGivenAsText) {
  // The case's text is pasted in as raw JSON, so a string case must carry its own quotes: 0.5
  // makes {"k": 0.5}, while plain has to be given as "plain" with the quotes.
  WriteFile(valuesFile, R"({"k": )" + GetParam().json + "}");
  auto rc = Make();
  ASSERT_TRUE(Fetch(*rc)->Succeeded());
  Activate(*rc);
  EXPECT_EQ(rc->GetValue("k").StringValue(), GetParam().text);
}

// Strings lose their quotes and escapes, while numbers, booleans and null keep their JSON
// spelling. Arrays and objects are written out again without spaces, so [1, "two"] is read back as
// [1,"two"]. A null is the text "null", not a missing key.
INSTANTIATE_TEST_SUITE_P(Values, RemoteConfigValueTest,
                         ::testing::Values(ValueCase{R"("plain")", "plain"}, ValueCase{R"("")", ""},
                                           ValueCase{R"("Ёжик \"q\"")", "Ёжик \"q\""}, ValueCase{"5", "5"},
                                           ValueCase{"0.5", "0.5"}, ValueCase{"-12", "-12"},
                                           ValueCase{"true", "true"},
                                           ValueCase{R"({"en": "https://a/b.zip", "v": 2})",
                                                     R"({"en":"https://a/b.zip","v":2})"},
                                           ValueCase{"[1, \"two\"]", R"([1,"two"])"}, ValueCase{"null", "null"}));

// Columns: text of the value, bool, long, double.
struct ConversionCase {
  std::string text;
  bool boolean;
  long long whole;
  double number;
};

class ConfigValueTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ConfigValueTest, ConvertsLikeTheService) {
  ConfigValue v(GetParam().text, ValueSource::RemoteValue);
  EXPECT_EQ(v.BooleanValue(), GetParam().boolean);
  EXPECT_EQ(v.LongValue(), GetParam().whole);
  EXPECT_DOUBLE_EQ(v.DoubleValue(), GetParam().number);
}

// The boolean is true for true, TRUE, 1, yes and on, and false for the other rows, so 42 is a
// valid number and yet false. A number has to fill the whole text: "7 apples" gives 0 and not 7,
// and a decimal comma gives 0 as well. Text that does not convert yields false or zero and does
// not throw.
INSTANTIATE_TEST_SUITE_P(Conversions, ConfigValueTest,
                         ::testing::Values(ConversionCase{"true", true, 0, 0}, ConversionCase{"TRUE", true, 0, 0},
                                           ConversionCase{"1", true, 1, 1}, ConversionCase{"yes", true, 0, 0},
                                           ConversionCase{"on", true, 0, 0}, ConversionCase{"false", false, 0, 0},
                                           ConversionCase{"0", false, 0, 0}, ConversionCase{"", false, 0, 0},
                                           ConversionCase{"42", false, 42, 42},
                                           ConversionCase{"0.25", false, 0, 0.25},
                                           ConversionCase{"0,25", false, 0, 0},
                                           ConversionCase{"7 apples", false, 0, 0}));

// ---- failures ---------------------------------------------------------------------------

// Columns: what the values file holds.
class RemoteConfigMalformedTest : public RemoteConfigTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(RemoteConfigMalformedTest, FailsTheFetchAndKeepsWhatWasStored) {
  // A good fetch and activate come first, so that there is an active value for the broken file to
  // endanger.
  WriteFile(valuesFile, R"({"rl_hints": "5"})");
  auto rc = Make();
  ASSERT_TRUE(Fetch(*rc)->Succeeded());
  ASSERT_EQ(Activate(*rc), true);
  std::string stored = ReadFile(stateFile);

  WriteFile(valuesFile, GetParam());
  auto r = Fetch(*rc);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, LastFetchStatus::Failure);
  EXPECT_TRUE(log.ContainsError(valuesFile.string())) << "the log names the file";
  // The failed fetch leaves nothing pending, so there is nothing to activate and the 5 from the
  // first fetch goes on serving.
  EXPECT_EQ(Activate(*rc), false);
  EXPECT_EQ(rc->GetValue("rl_hints").StringValue(), "5");

  auto again = Make();  // what a restart would read
  EXPECT_EQ(again->GetValue("rl_hints").StringValue(), "5");
}

// The cases fail for different reasons: cut-off or empty text, valid JSON whose top level is not
// an object, a trailing comma, bytes that are not UTF-8, and text after a complete object. The
// last two are nested so deeply that a parser recursing once per level could run out of stack, so
// they must be turned down as an ordinary failure.
INSTANTIATE_TEST_SUITE_P(Files, RemoteConfigMalformedTest,
                         ::testing::Values(std::string("{"), std::string(""), std::string("[1, 2]"),
                                           std::string("\"just text\""), std::string(R"({"a": 1,})"),
                                           std::string("\xFF\xFE{}"), std::string(R"({"a": "b"} trailing)"),
                                           DeepArrays(), DeepObjects()));

TEST_F(RemoteConfigTest, TheBytesOfABrokenFileNeverReachTheLogOrTheStoredFailure) {
  // The bad byte and the missing closing quote make the text malformed only after the secret has
  // been read, so an error message quoting the input near the fault would leak it. \x1b begins a
  // terminal control sequence, which must not reach a console through the log.
  WriteFile(valuesFile, "{\"k\": \"secret-token\xff\x1b[2J" + std::string(5000, 'x'));
  auto rc = Make();
  auto r = Fetch(*rc);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, LastFetchStatus::Failure);
  EXPECT_TRUE(log.ContainsError("is not valid JSON (malformed at byte"));
  for (const auto& entry : log.Entries()) {
    EXPECT_EQ(entry.message.find("secret"), std::string::npos) << entry.message;
    EXPECT_EQ(entry.message.find('\x1b'), std::string::npos);
  }
  // The state file is searched as well as the log, because the outcome of a fetch is kept there
  // across restarts.
  EXPECT_EQ(ReadFile(stateFile).find("secret"), std::string::npos);
}

TEST_F(RemoteConfigTest, AValuesFileThatIsAFolderIsNamedAsSuch) {
  // Puts a folder where the file is expected. This must not pass for a missing file, which counts
  // as a successful fetch of no values, nor be reported as a size problem, hence the two log
  // checks.
  fs::create_directories(valuesFile);
  auto rc = Make();
  auto r = Fetch(*rc);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, LastFetchStatus::Failure);
  EXPECT_TRUE(log.ContainsError("is not a file (a folder or a device stands there)"));
  EXPECT_FALSE(log.ContainsError("larger than the cap"));
}

TEST_F(RemoteConfigTest, FileOverTheCapFails) {
  // Valid JSON of 3009 bytes: 7 before the x's, 3000 of them and 2 after. With the cap at 1000,
  // size is the only reason to fail.
  WriteFile(valuesFile, R"({"k": ")" + std::string(3000, 'x') + R"("})");
  auto settings = Settings();
  settings.maxConfigBytes = 1000;
  LocalRemoteConfig rc(settings);
  auto r = Fetch(rc);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, LastFetchStatus::Failure);
  EXPECT_TRUE(log.ContainsError("larger than the cap"));
}

TEST_F(RemoteConfigTest, NoValuesFileIsAnEmptyRemote) {
  auto rc = Make();
  rc->SetDefaultsAsync({{"a", "default"}}, nullptr);
  // A missing file is a success with no values, not a failure, so activating it leaves the
  // defaults in place.
  EXPECT_TRUE(Fetch(*rc)->Succeeded());
  Activate(*rc);
  EXPECT_EQ(rc->GetValue("a").Source(), ValueSource::DefaultValue);
}

// Columns: scripted outcome, the status the fetch reports.
struct ScriptCase {
  FetchScript script;
  LastFetchStatus status;
};

class RemoteConfigScriptTest : public RemoteConfigTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(RemoteConfigScriptTest, ScriptedOutcomeIsReported) {
  WriteFile(valuesFile, R"({"k": "v"})");
  auto rc = Make();
  // The values file is valid, so the failure can come only from the script. SourceReads staying at
  // 0 shows that a scripted outcome is settled before the source is opened, and the second fetch
  // then reads the file as usual.
  rc->ScriptNextFetch(GetParam().script);
  auto r = Fetch(*rc);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, GetParam().status);
  EXPECT_EQ(rc->Info().lastFetchStatus, GetParam().status);
  EXPECT_FALSE(rc->Info().lastFailure.empty());
  EXPECT_EQ(rc->SourceReads(), 0);
  EXPECT_TRUE(Fetch(*rc)->Succeeded()) << "a queued outcome is used once";
}

INSTANTIATE_TEST_SUITE_P(Scripts, RemoteConfigScriptTest,
                         ::testing::Values(ScriptCase{FetchScript::Failure, LastFetchStatus::Failure},
                                           ScriptCase{FetchScript::Throttled, LastFetchStatus::Throttled}));

TEST_F(RemoteConfigTest, StandingScriptAppliesAfterTheQueue) {
  auto rc = Make();
  // The queued Normal is used first, although it was set later, and succeeds with no values file.
  // The standing Failure then answers the second and third fetch; unlike a queued entry it is not
  // used up.
  rc->SetStandingFetchScript(FetchScript::Failure);
  rc->ScriptNextFetch(FetchScript::Normal);
  EXPECT_TRUE(Fetch(*rc)->Succeeded());
  EXPECT_EQ(Fetch(*rc)->status, LastFetchStatus::Failure);
  EXPECT_EQ(Fetch(*rc)->status, LastFetchStatus::Failure);
}

TEST_F(RemoteConfigTest, ScriptedTimeOutAnswersOnceTheTimeOutHasPassed) {
  auto settings = Settings();
  settings.fetchTimeoutSeconds = 10;
  LocalRemoteConfig rc(settings);
  rc.ScriptNextFetch(FetchScript::TimeOut);
  std::optional<FetchResult> got;
  rc.FetchAsync(TimeSpan(), [&](const FetchResult& r) { got = r; });
  // 9.5 seconds is short of the limit of 10, and one more second makes 10.5, which is past it. The
  // half second on either side leaves room for the size of a frame. A timeout has no status of its
  // own: it is a Failure whose text says so.
  engine.RunFor(9.5);
  EXPECT_FALSE(got);
  engine.RunFor(1.0);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->status, LastFetchStatus::Failure);
  EXPECT_NE(got->error.find("timed out"), std::string::npos) << got->error;
}

TEST_F(RemoteConfigTest, NoAnswerNeverCallsBack) {
  auto rc = Make();
  rc->ScriptNextFetch(FetchScript::NoAnswer);
  std::optional<FetchResult> got;
  // Calls FetchAsync directly, because the Fetch helper would stop watching after three frames and
  // could not tell a late answer from none.
  rc->FetchAsync(TimeSpan(), [&](const FetchResult& r) { got = r; });
  engine.RunFor(120, 0.5f);
  EXPECT_FALSE(got);
  EXPECT_TRUE(Fetch(*rc)->Succeeded()) << "a later fetch is not blocked";
}

TEST_F(RemoteConfigTest, CallbacksOfAGoneServiceAreDropped) {
  // Declared outside the inner scope so that it outlives the service. The service is destroyed
  // with its answer still queued, and the two frames that follow are when that answer would have
  // run.
  bool called = false;
  {
    auto rc = Make();
    rc->FetchAsync(TimeSpan(), [&](const FetchResult&) { called = true; });
  }
  Frames(2);
  EXPECT_FALSE(called);
}

// ---- cache expiration -------------------------------------------------------------------

TEST_F(RemoteConfigTest, YoungFetchIsServedAgainWithoutReadingTheSource) {
  WriteFile(valuesFile, R"({"k": "first"})");
  auto rc = Make();
  ASSERT_TRUE(Fetch(*rc, TimeSpan::FromHours(12))->Succeeded());
  EXPECT_EQ(rc->SourceReads(), 1);
  // The file changes before each further fetch, so a read that should not happen would show in the
  // value as well as in SourceReads.
  WriteFile(valuesFile, R"({"k": "second"})");

  // The stored fetch is now 1 hour old, under the 12 allowed, so it is served again and the count
  // stays at 1.
  clock.Advance(TimeSpan::FromHours(1));
  ASSERT_TRUE(Fetch(*rc, TimeSpan::FromHours(12))->Succeeded());
  EXPECT_EQ(rc->SourceReads(), 1);
  // The first fetch was not activated until here, so this brings in its values.
  Activate(*rc);
  EXPECT_EQ(rc->GetValue("k").StringValue(), "first");

  ASSERT_TRUE(Fetch(*rc, TimeSpan())->Succeeded()) << "a zero expiration always asks";
  EXPECT_EQ(rc->SourceReads(), 2);
  Activate(*rc);
  EXPECT_EQ(rc->GetValue("k").StringValue(), "second");

  WriteFile(valuesFile, R"({"k": "third"})");
  // 13 hours is past the expiration of 12, so the source is read a third time.
  clock.Advance(TimeSpan::FromHours(13));
  ASSERT_TRUE(Fetch(*rc, TimeSpan::FromHours(12))->Succeeded());
  EXPECT_EQ(rc->SourceReads(), 3);
}

// ---- stored state -----------------------------------------------------------------------

TEST_F(RemoteConfigTest, FetchedAndActivatedValuesSurviveARestart) {
  WriteFile(valuesFile, R"({"k": "active"})");
  {
    auto rc = Make();
    ASSERT_TRUE(Fetch(*rc)->Succeeded());
    Activate(*rc);
    // The second fetch is left unactivated on purpose. The state file has to hold the active and
    // the pending values apart, so that after the restart "active" serves first and "pending" can
    // still be activated without another fetch.
    WriteFile(valuesFile, R"({"k": "pending"})");
    ASSERT_TRUE(Fetch(*rc)->Succeeded());
  }
  auto rc = Make();
  EXPECT_EQ(rc->GetValue("k").StringValue(), "active");
  EXPECT_EQ(rc->Info().lastFetchStatus, LastFetchStatus::Success);
  EXPECT_EQ(Activate(*rc), true);
  EXPECT_EQ(rc->GetValue("k").StringValue(), "pending");
}

// Columns: what the state file holds.
class RemoteConfigDamagedStateTest : public RemoteConfigTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(RemoteConfigDamagedStateTest, IsSetAsideAndTheServiceStartsEmpty) {
  // Written before the service is built, so that the damaged state is what it finds at start.
  WriteFile(stateFile, GetParam());
  auto rc = Make();
  EXPECT_EQ(rc->GetValue("k").Source(), ValueSource::StaticValue);
  EXPECT_TRUE(log.ContainsError("damaged"));
  fs::path aside = stateFile;
  // Appends to the file name itself; the / operator would name a child of the state file instead.
  aside += ".damaged";
  EXPECT_EQ(ReadFile(aside), GetParam()) << "the damaged file is kept for a look";
}

// Besides broken JSON, well-formed text of the wrong shape counts as damage. A number such as 5 is
// fine in the values file, where it becomes text, but a stored active value has to be a string
// already. A negative tick count is refused too.
INSTANTIATE_TEST_SUITE_P(States, RemoteConfigDamagedStateTest,
                         ::testing::Values(std::string("{{{"), std::string("[]"),
                                           std::string(R"({"active": {"k": 5}})"),
                                           std::string(R"({"active": "x"})"),
                                           std::string(R"({"lastSuccessTicks": -4})"), DeepArrays(),
                                           DeepObjects()));

// ---- dependencies and the default instance ----------------------------------------------

TEST_F(RemoteConfigTest, DependencyCheckReportsTheScriptedStatus) {
  auto rc = Make();
  std::vector<DependencyStatus> seen;
  rc->CheckAndFixDependenciesAsync([&](DependencyStatus s) { seen.push_back(s); });
  rc->SetDependencyStatus(DependencyStatus::UnavailableMissing);
  rc->CheckAndFixDependenciesAsync([&](DependencyStatus s) { seen.push_back(s); });
  Frames(1);
  // Each answer reports the status when it runs.
  EXPECT_EQ(seen, (std::vector<DependencyStatus>{DependencyStatus::UnavailableMissing,
                                                 DependencyStatus::UnavailableMissing}));
}

TEST_F(RemoteConfigTest, DefaultInstanceReadsTheDataDirectoryAndLivesWithItsEngine) {
  WriteFile(valuesFile, R"({"k": "from data"})");
  // No settings are passed here, so finding "from data" shows that the default instance looks in
  // the sdk folder of the engine's data directory.
  IRemoteConfig& rc = FirebaseRemoteConfig::DefaultInstance();
  EXPECT_EQ(&rc, &FirebaseRemoteConfig::DefaultInstance());
  std::optional<FetchResult> got;
  rc.FetchAsync(TimeSpan(), [&](const FetchResult& r) { got = r; });
  Frames(1);
  ASSERT_TRUE(got && got->Succeeded());
  rc.ActivateAsync(nullptr);
  Frames(1);
  EXPECT_EQ(rc.GetValue("k").StringValue(), "from data");

  // The `rc` reference above is not used past this point, since its instance is about to be
  // replaced.
  auto scripted = std::make_shared<LocalRemoteConfig>(Settings());
  FirebaseRemoteConfig::SetDefaultInstance(scripted);
  EXPECT_EQ(&FirebaseRemoteConfig::DefaultInstance(), scripted.get());
  {
    // While the inner engine exists it is the current one and has its own default instance. When
    // it is destroyed at the end of the scope, the outer engine's scripted instance is found
    // again.
    kiln::Engine inner;
    EXPECT_NE(&FirebaseRemoteConfig::DefaultInstance(), scripted.get()) << "a new engine has its own";
  }
  EXPECT_EQ(&FirebaseRemoteConfig::DefaultInstance(), scripted.get());
}

// ---- an https source -------------------------------------------------------------------

class RemoteConfigHttpsTest : public RemoteConfigFixture<testing_support::HttpsEngineTest> {
 protected:
  // The CA file is what makes the test server's certificate acceptable. The service is returned as
  // a temporary, so it is built directly in the caller's variable and is neither copied nor moved.
  LocalRemoteConfig MakeTrusting(double timeout = 10) {
    auto s = Settings();
    s.caFile = server->CaFile();
    s.fetchTimeoutSeconds = timeout;
    return LocalRemoteConfig(s);
  }
  // The blank line and the spaces around the address are deliberate: each test that uses this also
  // checks that the address is trimmed.
  void Source(const std::string& url) { WriteFile(sdkDir / LocalRemoteConfig::kSourceFile, "\n  " + url + "  \n"); }
};

TEST_F(RemoteConfigHttpsTest, DownloadsFromTheAddressInTheSourceFile) {
  server->Route("/rc.json", TestRoute(R"({"k": "remote", "n": 3})", 200).ContentType("application/json"));
  // A readable local file is present to show that an address in the source file takes its place.
  WriteFile(valuesFile, R"({"k": "local file is not read"})");
  Source(server->Url("/rc.json"));
  auto rc = MakeTrusting();
  auto r = FetchOverNetwork(rc);
  ASSERT_TRUE(r);
  ASSERT_TRUE(r->Succeeded()) << r->error;
  Activate(rc);
  EXPECT_EQ(rc.GetValue("k").StringValue(), "remote");
  EXPECT_EQ(rc.GetValue("n").StringValue(), "3");
  EXPECT_EQ(server->RequestCount("/rc.json"), 1u);
}

TEST_F(RemoteConfigHttpsTest, EnvironmentAddressComesFirst) {
  server->Route("/env.json", TestRoute(R"({"k": "env"})"));
  server->Route("/file.json", TestRoute(R"({"k": "file"})"));
  Source(server->Url("/file.json"));
  ::setenv(LocalRemoteConfig::kUrlVariable, server->Url("/env.json").c_str(), 1);
  auto s = Settings();
  s.caFile = server->CaFile();
  s.readEnvironment = true;
  LocalRemoteConfig rc(s);
  // The variable stays set from before the service is built until the fetch has ended. It is
  // removed before the first ASSERT, because a failing ASSERT leaves the test at once and the
  // setting would carry over to later tests in the process.
  auto r = FetchOverNetwork(rc);
  ::unsetenv(LocalRemoteConfig::kUrlVariable);
  ASSERT_TRUE(r && r->Succeeded());
  Activate(rc);
  EXPECT_EQ(rc.GetValue("k").StringValue(), "env");
}

TEST_F(RemoteConfigHttpsTest, PlainHttpAddressIsRefusedWithoutARequest) {
  server->Route("/rc.json", TestRoute(R"({"k": "remote"})"));
  // Only the scheme is wrong; the port and the path do exist on the server. The refusal needs no
  // network, so the plain Fetch with its three frames is enough.
  Source("http://127.0.0.1:" + std::to_string(server->Port()) + "/rc.json");
  auto rc = MakeTrusting();
  auto r = Fetch(rc);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, LastFetchStatus::Failure);
  EXPECT_TRUE(log.ContainsError("only https"));
  EXPECT_EQ(server->Requests().size(), 0u);
}

// Columns: what the server answers; part of the failure text.
struct DownloadFailCase {
  // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
  // and underscores.
  const char* name;
  TestRoute route;
  std::string error;
};

class RemoteConfigDownloadFailTest : public RemoteConfigHttpsTest,
                                     public ::testing::WithParamInterface<DownloadFailCase> {};

TEST_P(RemoteConfigDownloadFailTest, FailsAndKeepsTheActiveValues) {
  server->Route("/good.json", TestRoute(R"({"k": "good"})"));
  Source(server->Url("/good.json"));
  // The limit of 0.5 seconds keeps the slow case short, as its route waits 10. The good downloads
  // in this test run under the same limit.
  auto rc = MakeTrusting(0.5);
  ASSERT_TRUE(FetchOverNetwork(rc)->Succeeded());
  Activate(rc);

  server->Route("/bad.json", GetParam().route);
  // The service stays the same and only its source file changes, so the address has to be read
  // afresh for each fetch.
  Source(server->Url("/bad.json"));
  auto r = FetchOverNetwork(rc);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, LastFetchStatus::Failure);
  EXPECT_NE(r->error.find(GetParam().error), std::string::npos) << r->error;
  EXPECT_EQ(Activate(rc), false);
  EXPECT_EQ(rc.GetValue("k").StringValue(), "good");

  // One failed or hung download does not stand in the way of the next fetch.
  Source(server->Url("/good.json"));
  EXPECT_TRUE(FetchOverNetwork(rc)->Succeeded());
}

// The too_large body is 2 << 20, or 2,097,152, spaces against the default cap. Spaces alone are
// not valid JSON either, so the expected text also shows that size is judged before parsing.
INSTANTIATE_TEST_SUITE_P(
    Downloads, RemoteConfigDownloadFailTest,
    ::testing::Values(DownloadFailCase{"not_found", TestRoute("", 404), "HTTP 404"},
                      DownloadFailCase{"slow", TestRoute(R"({"k": "late"})").Delay(10), "timed out"},
                      DownloadFailCase{"not_json", TestRoute("<html>portal</html>"), "not valid JSON"},
                      DownloadFailCase{"too_large", TestRoute(std::string(2 << 20, ' ')), "larger than the cap"},
                      DownloadFailCase{"dropped", TestRoute(R"({"k": "cut"})").Drop(), "failed"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigHttpsTest, UntrustedServerFails) {
  server->Route("/rc.json", TestRoute(R"({"k": "remote"})"));
  Source(server->Url("/rc.json"));
  LocalRemoteConfig rc(Settings());  // no CA: the system store does not know the test's certificate
  auto r = FetchOverNetwork(rc);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, LastFetchStatus::Failure);
}

}  // namespace
