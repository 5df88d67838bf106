/*
 * Runs a synchronisation as a chain of asynchronous steps: registering defaults, fetching,
 * activating, then downloading config files through the job list. Before each service call
 * AwaitService issues a step number and starts a watchdog; the answer, a thrown exception and the
 * watchdog then compete, and the first to use up the number decides how the chain goes on.
 * Downloads are tied to their synchronisation by syncNumber_ instead. isSyncStarted_ is set at the
 * start and cleared in SyncFinish or FailSynchronization, so every path has to reach one of these
 * two.
 */
#include "data/RemoteConfigManager.h"

#include <exception>

#include "data/PlayerPrefsKeys.h"
#include "data/settings/GameSettings.h"
#include "data/settings/RemoteConfigUtils.h"
#include "engine/Application.h"
#include "engine/Invariant.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebUrl.h"
#include "foundation/PlayerPrefsExtensions.h"
#include "foundation/UriHelper.h"
#include "sdk/remoteconfig/FirebaseRemoteConfig.h"
#include "foundation/jobs/JobManager.h"

namespace Corvane::Modules::FirebaseServices {
namespace {

using Corvane::Models::Data::Settings::GameSettings;
using Corvane::Models::Data::Settings::Base::RemoteConfigUtils;
using Firebase::RemoteConfig::FirebaseRemoteConfig;
using Firebase::RemoteConfig::IRemoteConfig;
using Firebase::RemoteConfig::LastFetchStatus;

constexpr const char* kTag = "[RemoteConfigManager] ";
// The query parameter that numbers a published config file.
constexpr const char* kVersionParameter = "version";

IRemoteConfig& Service() { return FirebaseRemoteConfig::DefaultInstance(); }

// Every config file the game downloads is one settings object.
bool IsSettingsFile(const std::string& text) {
  // Only the top level is checked: "{}" passes, while "[1]" is valid JSON but is refused.
  kiln::Json json = kiln::ParseJson(text);
  return json.is_object();
}

}  // namespace

// The downloads of one synchronisation; the last to finish ends it.
struct RemoteConfigManager::DownloadBatch {
  std::uint64_t sync = 0;
  std::size_t total = 0;
  // Counts ended downloads, including those that stored nothing, because Download logs a failure
  // and then ends normally.
  std::size_t finished = 0;
};

std::string RemoteConfigManager::SettingsDirectory() { return kiln::Application::PersistentDataPath() + "/Settings"; }

std::string RemoteConfigManager::Get(const std::string& key) const {
  // The whole map is switched, with no fallback per key: once isSync_ is set, a key missing from
  // cached_ reads as empty even if defaults_ has a value for it.
  const auto& source = isSync_ ? cached_ : defaults_;
  auto it = source.find(key);
  return it == source.end() ? std::string() : it->second;
}

// Looks at activated values only, so it can be false before the first activation while Get still
// returns a default.
bool RemoteConfigManager::HasInCache(const std::string& key) const { return cached_.count(key) > 0; }

void RemoteConfigManager::RemoveInCache(const std::string& key) { cached_.erase(key); }

// ---- synchronisation ------------------------------------------------------------------

void RemoteConfigManager::Initialize() {
  if (isSyncStarted_) {
    // A second synchronisation beside the running one would end twice.
    kiln::Log::Warning(std::string(kTag) + "Initialize while a synchronisation runs; ignored");
    return;
  }
  isSyncStarted_ = true;
  ++syncNumber_;
  // The step is opened before the service is called, so that even an answer arriving during the
  // call finds its number current.
  const std::uint64_t step = AwaitService("to the registration of the defaults");
  kiln::Ref<RemoteConfigManager> self(this);
  try {
    Service().SetDefaultsAsync(defaults_, [self, step] {
      if (auto* manager = self.Get()) manager->OnDefaultsRegistered(step);
    });
  } catch (const std::exception& e) {
    // An exception counts as an answer to the step. If the callback or the watchdog has already
    // used the number up, the failure is not reported a second time.
    if (TakeServiceAnswer(step)) FailSynchronization(std::string("registering the defaults failed: ") + e.what());
  }
}

void RemoteConfigManager::Fetch() {
  if (isSyncStarted_) return;
  isSyncStarted_ = true;
  ++syncNumber_;
  StartFetch();
}

void RemoteConfigManager::OnDefaultsRegistered(std::uint64_t step) {
  if (!TakeServiceAnswer(step)) return;
  StartFetch();
}

// Expects the caller to have set isSyncStarted_ and raised syncNumber_ already; Initialize gets
// here through OnDefaultsRegistered, Fetch directly.
void RemoteConfigManager::StartFetch() {
  const std::uint64_t step = AwaitService("to the fetch");
  kiln::Ref<RemoteConfigManager> self(this);
  try {
    // A cache expiration of zero: always from the server.
    Service().FetchAsync(kiln::TimeSpan::Zero(), [self, step](const Firebase::RemoteConfig::FetchResult& result) {
      if (auto* manager = self.Get()) manager->OnFetched(step, result.Succeeded(), result.error);
    });
  } catch (const std::exception& e) {
    if (TakeServiceAnswer(step)) FailSynchronization(std::string("the fetch failed: ") + e.what());
  }
}

void RemoteConfigManager::OnFetched(std::uint64_t step, bool succeeded, const std::string& error) {
  if (!TakeServiceAnswer(step)) return;
  if (!succeeded) {
    FailSynchronization("the fetch failed: " + error);
    return;
  }
  LastFetchStatus status = LastFetchStatus::NoFetchYet;
  try {
    status = Service().Info().lastFetchStatus;
  } catch (const std::exception& e) {
    // The step was used up at the top of this method and its watchdog stopped, so failures from
    // here on are reported directly, without asking TakeServiceAnswer.
    FailSynchronization(std::string("reading the fetch status failed: ") + e.what());
    return;
  }
  if (status != LastFetchStatus::Success) {
    FailSynchronization("the last fetch status is " + kiln::EnumName(status));
    return;
  }
  const std::uint64_t activation = AwaitService("to the activation");
  kiln::Ref<RemoteConfigManager> self(this);
  try {
    // Whatever the activation reports, the service's current values are taken.
    Service().ActivateAsync([self, activation](bool) {
      if (auto* manager = self.Get()) manager->OnActivated(activation);
    });
  } catch (const std::exception& e) {
    if (TakeServiceAnswer(activation)) FailSynchronization(std::string("the activation failed: ") + e.what());
  }
}

void RemoteConfigManager::OnActivated(std::uint64_t step) {
  if (!TakeServiceAnswer(step)) return;
  std::map<std::string, std::string> values;
  const IRemoteConfig& service = Service();
  // Only keys of defaults_ are copied, so a key known to the server alone never enters the cache.
  // The map is rebuilt in full, which also brings back keys dropped by RemoveInCache.
  for (const auto& [key, value] : defaults_) values[key] = service.GetValue(key).StringValue();
  cached_ = std::move(values);
  // Must be set before FinishSynchronization, because PendingDownloads reads through Get and would
  // otherwise see the defaults instead of the activated values.
  isSync_ = true;
  FinishSynchronization();
}

void RemoteConfigManager::FinishSynchronization() {
  using Corvane::Utils::Jobs::JobListsNames;
  using Corvane::Utils::Jobs::JobManager;
  using Corvane::Utils::Jobs::JobPriority;

  // The debug switch skips only the files; the new values are already active and the
  // synchronisation still ends as successful.
  if (Corvane::Utils::PlayerPrefsExtensions::GetBool(Corvane::Models::Data::PlayerPrefsKeys::kDebugStopConfigsLoad)) {
    SyncFinish();
    return;
  }
  std::vector<LoadData> downloads = PendingDownloads();
  // Without jobs no completion callback would ever come, so the synchronisation has to end here.
  if (downloads.empty()) {
    SyncFinish();
    return;
  }
  auto batch = std::make_shared<DownloadBatch>();
  batch->sync = syncNumber_;
  // Fixed before the first job is added. If it grew with each job, a download that ended early
  // could match 1 of 1 and finish the synchronisation while others were still to be queued.
  batch->total = downloads.size();
  kiln::Ref<RemoteConfigManager> self(this);
  auto finished = [self, batch](const std::string&) {
    if (auto* manager = self.Get()) manager->OnDownloadFinished(batch);
  };
  JobManager* jobs = JobManager::Instance();
  for (auto& download : downloads)
    jobs->AddJob(Download(std::move(download), downloadTimeoutSeconds), finished, JobPriority::Default,
                 JobListsNames::Default);
}

std::vector<LoadData> RemoteConfigManager::PendingDownloads() const {
  std::vector<LoadData> downloads;
  for (const auto& entry : defaults_) {
    const std::string& key = entry.first;
    std::string url = Get(key);
    // Values that are not absolute addresses are ordinary settings and need no file.
    if (!RemoteConfigUtils::IsAbsoluteUri(url)) continue;
    if (!kiln::IsHttpsUrl(url)) {
      kiln::Log::Warning(std::string(kTag) + "config address of " + key + " refused: only https is downloaded (" +
                         kiln::RedactUrl(url) + ")");
      continue;
    }
    const int stored = RemoteConfigUtils::GetVersionUrl(key);
    int version = stored;
    auto parameters = Corvane::Utils::UriHelper::DecodeQueryParameters(url);
    if (auto it = parameters.find(kVersionParameter); it != parameters.end()) {
      if (auto published = kiln::Invariant::ParseInt(it->second)) {
        // With 5 stored, a published 4 or 5 is skipped, while 6 is queued and carried along as the
        // version to store. An address without a readable version number keeps the stored one.
        if (stored >= *published) continue;
        version = *published;
      }
    }
    if (!RemoteConfigUtils::IsVersionEquals(key, url)) continue;
    downloads.push_back({key, std::move(url), version});
  }
  return downloads;
}

// The parameters are taken by value because the routine outlives the call that created it. It uses
// no manager state, only its own data and RemoteConfigUtils.
kiln::Routine RemoteConfigManager::Download(LoadData data, double timeoutSeconds) {
  auto request = kiln::WebRequest::Get(data.url);
  request->SetTimeout(timeoutSeconds).SetMaxResponseBytes(kMaxConfigFileBytes);
  request->Send();
  co_await kiln::WaitAsync(request);

  const std::string what = "the config file of " + data.key + " from " + kiln::RedactUrl(data.url);
  // Nothing is recorded on this path, so the stored version stays as it was and a later
  // synchronisation can try again.
  if (request->Result() != kiln::WebResult::Success) {
    kiln::Log::Warning(std::string(kTag) + "downloading " + what + " failed: " + request->Error());
    co_return;
  }
  const std::string& text = request->Text();
  if (!IsSettingsFile(text)) {
    // Remembered as a stored and then deleted file would be: the same published
    // version is not fetched again at every synchronisation, a new one is.
    kiln::Log::Warning(std::string(kTag) + what + " is not a settings object; not stored, and not fetched again " +
                       "until its version changes");
    RemoteConfigUtils::SetLastLoadedConfigUrl(data.key, data.url);
    RemoteConfigUtils::SetVersionUrl(data.key, data.version);
    co_return;
  }
  // The version is what stops the next download; it is stored last, and only once
  // the file itself is in place, so a download that did not land is tried again.
  RemoteConfigUtils::SaveFile(data.key, text);
  // Reading the file back and comparing the whole text is what decides whether the save worked.
  if (RemoteConfigUtils::GetFile(data.key) != text) {
    kiln::Log::Error(std::string(kTag) + what + " could not be stored");
    co_return;
  }
  RemoteConfigUtils::UpdateLoadedConfigInfo(data.key, data.url);
  RemoteConfigUtils::SetVersionUrl(data.key, data.version);
}

void RemoteConfigManager::OnDownloadFinished(const std::shared_ptr<DownloadBatch>& batch) {
  // A batch left over from an earlier synchronisation must not count towards, or end, the current
  // one.
  if (batch->sync != syncNumber_) return;
  if (++batch->finished == batch->total) SyncFinish();
}

void RemoteConfigManager::SyncFinish() {
  // Cleared before the event is raised, so that a listener can start the next synchronisation from
  // its handler; Fetch would otherwise return at once.
  isSyncStarted_ = false;
  OnSyncFinish.Raise(true);
  // Comes after the event, and only if the settings do not exist yet. A failed synchronisation
  // does not construct them here.
  if (GameSettings::IsNull()) GameSettings::Instance().Construct();
}

// Leaves cached_ and isSync_ alone, so Get goes on returning the values of the last activation, or
// the defaults if there was none.
void RemoteConfigManager::FailSynchronization(const std::string& why) {
  kiln::Log::Warning(std::string(kTag) + "synchronisation failed: " + why);
  isSyncStarted_ = false;
  OnSyncFinish.Raise(false);
}

// ---- service steps --------------------------------------------------------------------

std::uint64_t RemoteConfigManager::AwaitService(const std::string& what) {
  // Numbers only grow. If this makes the step 1, its answer matches and moves the counter to 2, so
  // a second answer for 1 is refused; the next step is then 3.
  const std::uint64_t step = ++serviceStep_;
  watchdog_.Stop();
  watchdog_ = StartRoutine(ServiceWatchdog(step, serviceTimeoutSeconds, what));
  return step;
}

bool RemoteConfigManager::TakeServiceAnswer(std::uint64_t step) {
  if (step != serviceStep_) return false;  // late: the step has failed already
  ++serviceStep_;
  watchdog_.Stop();
  return true;
}

kiln::Routine RemoteConfigManager::ServiceWatchdog(std::uint64_t step, double seconds, std::string what) {
  co_await kiln::WaitRealSeconds(seconds);
  if (step != serviceStep_) co_return;
  // Uses the number up before failing, so an answer that still arrives for this step is turned
  // away by TakeServiceAnswer.
  ++serviceStep_;
  // This routine is the watchdog: it ends by itself, nothing may stop it from inside.
  watchdog_ = {};
  // Has to follow the clearing of watchdog_: a listener may start a new synchronisation from
  // inside this call, and its AwaitService would otherwise stop the routine that is still running
  // here.
  FailSynchronization("no answer " + what + " within " + kiln::Invariant::FormatDouble(seconds) + " s");
}

}  // namespace Corvane::Modules::FirebaseServices
