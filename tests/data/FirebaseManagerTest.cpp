#include "data/FirebaseManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "analytics/segmentation/Segment.h"
#include "engine/GameObject.h"
#include "sdk/crashlytics/Crashlytics.h"
#include "sdk/remoteconfig/FirebaseRemoteConfig.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Modules::FirebaseServices::FirebaseManager;
using Corvane::Modules::FirebaseServices::RemoteConfigManager;
using Corvane::Modules::Segmentation::Segment;
using Firebase::Crashlytics::Crashlytics;
using Firebase::RemoteConfig::DependencyStatus;
using Firebase::RemoteConfig::FetchScript;
using Firebase::RemoteConfig::LocalRemoteConfig;
using Firebase::RemoteConfig::LocalRemoteConfigSettings;

// The stand-in, with the dependency check answered when the test says so.
class HeldCheck : public LocalRemoteConfig {
 public:
  using LocalRemoteConfig::LocalRemoteConfig;
  // While set, the check's callback is parked in `pending` until Answer is called. throwOnCheck is
  // tested first, so it wins if both are set.
  bool hold = false;
  bool throwOnCheck = false;
  std::function<void(DependencyStatus)> pending;

  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override {
    if (throwOnCheck) throw std::runtime_error("platform check crashed");
    if (hold) pending = std::move(done);
    else LocalRemoteConfig::CheckAndFixDependenciesAsync(std::move(done));
  }
  // Delivers the parked result synchronously, inside this call; does nothing when no check is
  // being held.
  void Answer(DependencyStatus status) {
    auto done = std::move(pending);
    if (done) done(status);
  }
};

class Services : public testing_support::EngineTest {
 protected:
  Services() {
    FirebaseManager::DependenciesCheckFinished = false;
    Crashlytics::SetCrashlyticsCollectionEnabled(false);
    LocalRemoteConfigSettings settings;
    settings.sdkDir = dataDir.Path() / "sdk";
    settings.readEnvironment = false;
    service = std::make_shared<HeldCheck>(settings);
    Firebase::RemoteConfig::FirebaseRemoteConfig::SetDefaultInstance(service);
    initialized = FirebaseManager::OnInitialize.Add([this] {
      // Records the flag as it stands during the raise, so the text itself shows whether the flag
      // was set before the event.
      raised.push_back(FirebaseManager::DependenciesCheckFinished ? "initialize after the flag" : "initialize before");
    });
  }

  // The scene's services object; its check starts with the first frame.
  void MakeServices(bool withRemote = true) {
    auto* object = kiln::GameObject::Create("services");
    if (withRemote) {
      remote = object->AddComponent<RemoteConfigManager>();
      remote->defaults_ = {{"rl_switch", "off"}};
      ends = remote->OnSyncFinish.Add([this](bool ok) {
        raised.push_back(ok ? "sync true" : "sync false");
        // Sampled inside the callback, to tell a start made during the raise from one made
        // afterwards.
        segmentAtEnd.push_back(Segment::Instance().InitializeCalls());
      });
    }
    services = object->AddComponent<FirebaseManager>();
    // Stays null when the scene is made without the remote-config component.
    services->remoteConfigManager = remote;
  }

  std::shared_ptr<HeldCheck> service;
  RemoteConfigManager* remote = nullptr;
  FirebaseManager* services = nullptr;
  std::vector<std::string> raised;
  std::vector<int> segmentAtEnd;
  // The callbacks behind these subscriptions capture `this`. Declared last, they are destroyed
  // before the vectors those callbacks write to.
  kiln::Subscription initialized;
  kiln::Subscription ends;
};

// Columns: what the platform check reports, whether the SDK counts as available.
struct CheckCase {
  DependencyStatus status;
  bool available;
};

class DependencyCheck : public Services, public ::testing::WithParamInterface<CheckCase> {};

// One frame runs the check; ten more let a started synchronisation end. Available gives
// "initialize after the flag" then "sync true" and one source read; the other three statuses give
// only the first entry and no read.
TEST_P(DependencyCheck, FinishesWhateverItFoundAndSynchronisesOnlyWhenAvailable) {
  const auto& c = GetParam();
  service->SetDependencyStatus(c.status);
  MakeServices();
  EXPECT_FALSE(FirebaseManager::DependenciesCheckFinished) << "the check starts with the scene";
  Frames(1);
  EXPECT_TRUE(FirebaseManager::DependenciesCheckFinished);
  EXPECT_EQ(services->IsActivityFirebase, c.available);
  EXPECT_TRUE(Crashlytics::IsCrashlyticsCollectionEnabled()) << "crash collection is on either way";
  EXPECT_EQ(remote->IsSyncStarted(), c.available);
  Frames(10);
  EXPECT_EQ(service->SourceReads(), c.available ? 1 : 0);
  std::vector<std::string> expected = {"initialize after the flag"};
  if (c.available) expected.push_back("sync true");
  EXPECT_EQ(raised, expected) << "OnInitialize is raised once, when the check has finished";
}

INSTANTIATE_TEST_SUITE_P(Statuses, DependencyCheck,
                         ::testing::Values(CheckCase{DependencyStatus::Available, true},
                                           CheckCase{DependencyStatus::UnavailableDisabled, false},
                                           CheckCase{DependencyStatus::UnavailableMissing, false},
                                           CheckCase{DependencyStatus::UnavailableOther, false}));

TEST_F(Services, TheStartUpFlagWaitsForTheChecksAnswer) {
  service->hold = true;
  MakeServices();
  Frames(30);
  EXPECT_FALSE(FirebaseManager::DependenciesCheckFinished);
  EXPECT_TRUE(raised.empty());
  // No frame runs between the answer and the expectations, so the flag has to be set within the
  // callback itself.
  service->Answer(DependencyStatus::Available);
  EXPECT_TRUE(FirebaseManager::DependenciesCheckFinished);
  EXPECT_TRUE(services->IsActivityFirebase);
}

// The exception leaves the check call before any callback is delivered, yet start-up must still
// finish and raise OnInitialize.
TEST_F(Services, ACheckThatFailsCountsAsNotAvailable) {
  service->throwOnCheck = true;
  MakeServices();
  Frames(3);
  EXPECT_TRUE(FirebaseManager::DependenciesCheckFinished);
  EXPECT_FALSE(services->IsActivityFirebase);
  EXPECT_FALSE(remote->IsSyncStarted());
  EXPECT_EQ(raised, std::vector<std::string>{"initialize after the flag"});
}

TEST_F(Services, WithoutTheSdkValuesStayTheDefaultsUntilALaterFetch) {
  service->SetDependencyStatus(DependencyStatus::UnavailableOther);
  MakeServices();
  Frames(5);
  EXPECT_EQ(remote->GetValue("rl_switch"), "off");
  // An explicit fetch works even though the check failed. IsSyncStarted stays false after it, so
  // it reports the start-up synchronisation and not later fetches.
  remote->Fetch();
  Frames(5);
  EXPECT_EQ(raised.back(), "sync true");
  EXPECT_FALSE(remote->IsSyncStarted());
}

TEST_F(Services, ServicesGoneBeforeTheAnswerLeaveTheFlagAlone) {
  service->hold = true;
  MakeServices();
  // This frame starts the check and fills `pending`; without it the later Answer would have
  // nothing to call. The object is then destroyed, and the late callback must neither set the flag
  // nor raise the event.
  Frames(1);
  kiln::Destroy(&services->GetGameObject());
  Frames(1);
  service->Answer(DependencyStatus::Available);
  EXPECT_FALSE(FirebaseManager::DependenciesCheckFinished);
  EXPECT_TRUE(raised.empty());
}

TEST_F(Services, WithoutARemoteConfigComponentTheCheckStillFinishes) {
  // An absent component is reported as an error in the log, but it does not hold back the flag or
  // OnInitialize.
  MakeServices(false);
  Frames(2);
  EXPECT_TRUE(FirebaseManager::DependenciesCheckFinished);
  EXPECT_TRUE(log.ContainsError("no remote-config component"));
  EXPECT_EQ(raised, std::vector<std::string>{"initialize after the flag"});
}

// ---- segmentation after the first synchronisation ---------------------------------------

// Columns: how the first fetch is answered, the flag the first end carries.
struct FirstSyncCase {
  FetchScript script;
  const char* end;
};

class FirstSync : public Services, public ::testing::WithParamInterface<FirstSyncCase> {};

TEST_P(FirstSync, StartsSegmentationOnceOnTheFrameAfterTheFirstEnd) {
  service->ScriptNextFetch(GetParam().script);
  MakeServices();
  // Steps single frames, at most 20, and stops on the one where the end is raised. Running further
  // would pass the frame on which segmentation is still only queued.
  int frames = 0;
  while (raised.size() < 2 && frames++ < 20) Frames(1);
  ASSERT_EQ(raised, (std::vector<std::string>{"initialize after the flag", GetParam().end}));
  // A single 0 means one end so far, with segmentation not yet started when it was raised.
  EXPECT_EQ(segmentAtEnd, std::vector<int>{0}) << "not inside the end's raise";
  EXPECT_EQ(Segment::Instance().InitializeCalls(), 0) << "queued on the dispatcher for the next frame";
  Frames(1);
  EXPECT_EQ(Segment::Instance().InitializeCalls(), 1);

  // The script covered only the first fetch, so this one ends with "sync true" in both cases, and
  // the second end must leave the count at 1.
  remote->Fetch();
  Frames(10);
  EXPECT_EQ(raised.back(), "sync true");
  EXPECT_EQ(Segment::Instance().InitializeCalls(), 1) << "only the first end starts segmentation";
}

// A failed first fetch starts segmentation just as a successful one does.
INSTANTIATE_TEST_SUITE_P(Ends, FirstSync,
                         ::testing::Values(FirstSyncCase{FetchScript::Normal, "sync true"},
                                           FirstSyncCase{FetchScript::Failure, "sync false"}));

}  // namespace
