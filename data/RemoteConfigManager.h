#pragma once
// The remote-config values by key, as text, and the synchronisations that fill them.
//
// A synchronisation registers the defaults (the first one only), fetches from the
// server, activates what came, copies every key's value into the cache, downloads
// the config files that URL-valued keys point to, and ends with exactly one
// OnSyncFinish: false when the registration or the fetch failed, true otherwise.
//
// Before the first activation every value is the scene default; afterwards it is the
// activated remote value. Keys outside the defaults read as empty text.
//
// Nothing here waits forever: a step of the remote-config service that does not
// answer within serviceTimeoutSeconds fails the synchronisation (a late answer is
// ignored), and every download has a time-out and a size cap, so one hung service
// or server never keeps IsSyncStarted set and blocks later synchronisations.
//
// Main thread only.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/LoadData.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"

namespace Corvane::Modules::FirebaseServices {

class RemoteConfigManager : public kiln::Component {
 public:
  static constexpr double kDefaultServiceTimeoutSeconds = 60.0;
  static constexpr double kDefaultDownloadTimeoutSeconds = 30.0;
  // A config file is a settings object of a few kilobytes; far more is not one.
  static constexpr std::size_t kMaxConfigFileBytes = 4u * 1024u * 1024u;

  // Scene-assigned: every remote key the game reads, with its default value. Its key
  // set is also the set of keys whose URL values can be downloaded.
  std::map<std::string, std::string> defaults_;

  // Scene-assigned limits (unscaled seconds for the service, real seconds for a
  // download's whole transfer).
  double serviceTimeoutSeconds = kDefaultServiceTimeoutSeconds;
  double downloadTimeoutSeconds = kDefaultDownloadTimeoutSeconds;

  // The folder of downloaded config files: the data directory + "/Settings".
  static std::string SettingsDirectory();

  // The first synchronisation, registering the defaults with the service first.
  // Called by the services object once its dependency check found the SDK available.
  // Does nothing while a synchronisation runs.
  void Initialize();
  // A later synchronisation, without registering the defaults. Does nothing while
  // one runs.
  void Fetch();

  std::string GetValue(const std::string& key) const { return Get(key); }
  std::string Get(const std::string& key) const;
  bool HasInCache(const std::string& key) const;
  // Drops a key's activated value, so that it reads empty until the next synchronisation.
  void RemoveInCache(const std::string& key);
  bool IsSyncStarted() const { return isSyncStarted_; }

  // End of a synchronisation: false when it failed, true when it ended normally.
  kiln::Event<bool> OnSyncFinish;

 protected:
  std::map<std::string, std::string> cached_;
  bool isSync_ = false;
  bool isSyncStarted_ = false;

 private:
  struct DownloadBatch;

  void OnDefaultsRegistered(std::uint64_t step);
  void StartFetch();
  void OnFetched(std::uint64_t step, bool succeeded, const std::string& error);
  void OnActivated(std::uint64_t step);
  void FinishSynchronization();
  // Which keys' URL values are to be downloaded now, in key order.
  std::vector<LoadData> PendingDownloads() const;
  void OnDownloadFinished(const std::shared_ptr<DownloadBatch>& batch);
  void SyncFinish();
  void FailSynchronization(const std::string& why);

  // Service steps: each call to the service gets a step number; only the answer of
  // the current step counts, and the watchdog fails the step when it is late.
  std::uint64_t AwaitService(const std::string& what);
  bool TakeServiceAnswer(std::uint64_t step);
  kiln::Routine ServiceWatchdog(std::uint64_t step, double seconds, std::string what);

  // One download, run on the job list; stores nothing unless the file is whole.
  static kiln::Routine Download(LoadData data, double timeoutSeconds);

  std::uint64_t serviceStep_ = 0;
  std::uint64_t syncNumber_ = 0;
  kiln::RoutineHandle watchdog_;
};

}  // namespace Corvane::Modules::FirebaseServices
