/*
 * Runs the start-up chain from the dependency check to segmentation. Start asks for the check, and
 * its answer or its exception leads to OnDependenciesChecked, which starts the remote
 * configuration if it can and then releases whoever waits.
 */
#include "data/FirebaseManager.h"

#include <exception>

#include "analytics/segmentation/Segment.h"
#include "engine/Dispatcher.h"
#include "engine/Log.h"
#include "sdk/crashlytics/Crashlytics.h"
#include "sdk/remoteconfig/FirebaseRemoteConfig.h"

namespace Corvane::Modules::FirebaseServices {
namespace {

using Firebase::RemoteConfig::DependencyStatus;

constexpr const char* kTag = "[FirebaseManager] ";

}  // namespace

void FirebaseManager::Start() {
  // An object that is not the singleton's instance stops here and starts no check of its own.
  if (!IsTheInstance()) return;
  // The answer comes on the main thread, maybe after this object is gone.
  kiln::Ref<FirebaseManager> self(this);
  try {
    Firebase::RemoteConfig::FirebaseRemoteConfig::DefaultInstance().CheckAndFixDependenciesAsync(
        [self](DependencyStatus status) {
          if (auto* manager = self.Get()) manager->OnDependenciesChecked(status == DependencyStatus::Available);
        });
  } catch (const std::exception& e) {
    kiln::Log::Error(std::string(kTag) + "the dependency check failed: " + e.what());
    // A throw counts as the answer "not available", so the start-up is not left waiting.
    OnDependenciesChecked(false);
  }
}

void FirebaseManager::OnDependenciesChecked(bool available) {
  IsActivityFirebase = available;
  Firebase::Crashlytics::Crashlytics::SetCrashlyticsCollectionEnabled(true);
  if (available) {
    if (auto* remote = RemoteConfigManager()) {
      // Subscribed before Initialize, so a synchronisation that ends inside that call is not
      // missed.
      firstSync_ = remote->OnSyncFinish.Add([this](bool) { OnFirstSyncFinish(); });
      remote->Initialize();
    } else {
      kiln::Log::Error(std::string(kTag) + "no remote-config component: the remote configuration is not synchronised");
    }
  } else {
    kiln::Log::Warning(std::string(kTag) + "the SDK's dependencies are not available; no remote configuration");
  }
  // Set before the event, so a handler that reads the flag finds it true.
  DependenciesCheckFinished = true;
  OnInitialize.Raise();
}

void FirebaseManager::OnFirstSyncFinish() {
  // Dropping the subscription keeps later synchronisations from starting segmentation again.
  firstSync_.Reset();
  // Segmentation reads the settings the registry has just re-applied: next frame.
  kiln::Dispatcher::EnqueueOnMain([] { Corvane::Modules::Segmentation::Segment::Instance().Initialize(); });
}

}  // namespace Corvane::Modules::FirebaseServices
