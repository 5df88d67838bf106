#pragma once
// The remote-config service, run locally so that a person (or a test) decides what
// "remote" holds.
//
// Where a fetch reads from, first found wins:
//   1. the environment variable RUNELEAF_REMOTE_CONFIG_URL, an https address;
//   2. "<sdk dir>/remote_config_source.txt", whose first non-blank line is an https
//      address;
//   3. "<sdk dir>/remote_config.json", a JSON object of key -> value.
// A downloaded body has the form of that file. A string value is given to the game
// as it is; any other JSON value (number, bool, object, array) as its JSON text, so
// {"rl_levels": {"en": "https://..."}} reads as the text {"en":"https://..."}.
// With none of the three, a fetch succeeds with no remote values (defaults serve).
//
// An address that is not https, a download that fails or times out, a file that is
// not a JSON object, or one larger than the cap, fail the fetch with an error log;
// what was fetched and activated before stays, in memory and on disk.
//
// The fetched and the activated values are kept in "<sdk dir>/remote_config_state.json"
// (written whole, by rename), so they survive a restart as the real service's do.
// A damaged state file is set aside as "remote_config_state.json.damaged" and the
// service starts empty.
//
// Tests script the fetches: Failure and Throttled answer at once with that status,
// TimeOut fails once the fetch time-out has passed on the engine's unscaled clock,
// NoAnswer never calls back (a hung service; the caller's own time-out must act).
#include <deque>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/EnumNames.h"
#include "sdk/remoteconfig/IRemoteConfig.h"

namespace Firebase::RemoteConfig {

KILN_ENUM(FetchScript, int, Normal = 0, Failure = 1, Throttled = 2, TimeOut = 3, NoAnswer = 4)

struct LocalRemoteConfigSettings {
  std::filesystem::path sdkDir;
  // Seconds a fetch may take (download, or a scripted TimeOut).
  double fetchTimeoutSeconds = 30.0;
  // Largest values file or download accepted.
  std::size_t maxConfigBytes = 1u << 20;
  // Authorities to trust for the download instead of the system's (tests).
  std::string caFile;
  // Whether the environment variable is read (tests turn it off to stay hermetic).
  bool readEnvironment = true;
};

class LocalRemoteConfig : public IRemoteConfig {
 public:
  static constexpr const char* kValuesFile = "remote_config.json";
  static constexpr const char* kSourceFile = "remote_config_source.txt";
  static constexpr const char* kStateFile = "remote_config_state.json";
  static constexpr const char* kUrlVariable = "RUNELEAF_REMOTE_CONFIG_URL";

  explicit LocalRemoteConfig(LocalRemoteConfigSettings settings);
  ~LocalRemoteConfig() override;

  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
  void SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void()> done) override;
  void FetchAsync(kiln::TimeSpan cacheExpiration, std::function<void(const FetchResult&)> done) override;
  void ActivateAsync(std::function<void(bool)> done) override;
  ConfigValue GetValue(const std::string& key) const override;
  std::vector<std::string> Keys() const override;
  ConfigInfo Info() const override;

  // Scripting. The queued outcomes are used one per fetch, in order; after them
  // the standing outcome (Normal unless set) applies.
  void ScriptNextFetch(FetchScript outcome);
  void SetStandingFetchScript(FetchScript outcome);
  void SetDependencyStatus(DependencyStatus status);
  // Fetches that read the source (not the cached ones, not the scripted ones).
  int SourceReads() const;

  const LocalRemoteConfigSettings& Settings() const;

  // Internal: what callbacks waiting in the dispatcher hold weakly, so that none
  // runs once the service is gone.
  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace Firebase::RemoteConfig
