#pragma once
// The remote-config service as the game calls it: register defaults, fetch (served
// from the last fetch while it is younger than the cache expiration), activate what
// was fetched, read values by key. Every callback runs on the main thread through
// the engine's dispatcher, never inside the call that started it.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/EnumNames.h"
#include "engine/TimeSpan.h"
#include "sdk/remoteconfig/ConfigValue.h"

namespace Firebase::RemoteConfig {

KILN_ENUM(LastFetchStatus, int, NoFetchYet = 0, Success = 1, Failure = 2, Throttled = 3)

// What the platform check of the SDK's dependencies found.
KILN_ENUM(DependencyStatus, int, Available = 0, UnavailableDisabled = 1, UnavailableMissing = 2,
          UnavailableOther = 3)

struct ConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::NoFetchYet;
  // UTC of the last successful fetch; MinValue before any.
  kiln::DateTime fetchTime;
  // Why the last fetch failed; empty after a success.
  std::string lastFailure;
};

struct FetchResult {
  LastFetchStatus status = LastFetchStatus::NoFetchYet;
  std::string error;
  bool Succeeded() const { return status == LastFetchStatus::Success; }
};

class IRemoteConfig {
 public:
  virtual ~IRemoteConfig() = default;

  virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
  // Replaces the defaults; `done` may be empty.
  virtual void SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void()> done) = 0;
  virtual void FetchAsync(kiln::TimeSpan cacheExpiration, std::function<void(const FetchResult&)> done) = 0;
  // `done(true)` when a fetched configuration newer than the active one was activated.
  virtual void ActivateAsync(std::function<void(bool)> done) = 0;

  // The activated value, else the default, else empty text from StaticValue.
  virtual ConfigValue GetValue(const std::string& key) const = 0;
  // Keys with an activated or a default value, sorted.
  virtual std::vector<std::string> Keys() const = 0;
  virtual ConfigInfo Info() const = 0;
};

}  // namespace Firebase::RemoteConfig
