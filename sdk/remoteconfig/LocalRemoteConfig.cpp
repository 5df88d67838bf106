/*
 * Serves config values from three sets: defaults given by the game, the last fetched values, and
 * the active ones, which win over defaults on reading. A fetch is answered by a script, a recent
 * enough earlier fetch, an https download or a local values file, tried in that order. All of this
 * lives in one shared State; queued jobs and download callbacks hold it weakly, so they do nothing
 * once the service is gone. Succeed and Fail record an outcome and save it before Answer reports
 * it.
 */
#include "sdk/remoteconfig/LocalRemoteConfig.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <unordered_map>

#include "engine/Dispatcher.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/WallClock.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebUrl.h"

namespace Firebase::RemoteConfig {

namespace fs = std::filesystem;
using Values = std::map<std::string, std::string>;

namespace {

constexpr std::string_view kTag = "[RemoteConfig] ";

std::string Number(double v) {
  std::ostringstream s;
  s.imbue(std::locale::classic());
  s << v;
  return s.str();
}

// A values document: a JSON object whose strings are kept as they are and whose
// other values are given as their JSON text.
std::optional<Values> ParseValues(std::string_view text, std::string& error) {
  kiln::Json doc = kiln::ParseJson(text, &error);
  if (doc.is_discarded()) {
    error = "not valid JSON (" + error + ")";
    return std::nullopt;
  }
  if (!doc.is_object()) {
    error = "not a JSON object of key -> value";
    return std::nullopt;
  }
  Values out;
  for (auto& [key, value] : doc.items()) out[key] = value.is_string() ? value.get<std::string>() : value.dump();
  return out;
}

kiln::Json ToJson(const Values& v) {
  kiln::Json j = kiln::Json::object();
  for (auto& [k, s] : v) j[k] = s;
  return j;
}

// Stricter than ParseValues because ToJson writes only strings, so any other value means a damaged
// file. It can return false with `out` partly filled; Load discards its maps in that case.
bool FromJson(const kiln::Json& j, Values& out) {
  if (!j.is_object()) return false;
  for (auto& [k, v] : j.items()) {
    if (!v.is_string()) return false;
    out[k] = v.get<std::string>();
  }
  return true;
}

}  // namespace

struct LocalRemoteConfig::State {
  LocalRemoteConfigSettings settings;
  // Only active and fetched are saved; defaults last as long as this object and have to be set
  // again in each run.
  Values defaults, active, fetched;
  bool fetchedPending = false;  // fetched holds values not yet activated
  bool hasFetched = false;
  kiln::DateTime lastSuccess;
  LastFetchStatus status = LastFetchStatus::NoFetchYet;
  std::string lastFailure;
  std::deque<FetchScript> queued;
  FetchScript standing = FetchScript::Normal;
  DependencyStatus dependency = DependencyStatus::Available;
  int sourceReads = 0;
  struct Download {
    std::shared_ptr<kiln::WebRequest> request;
    kiln::Subscription done;
  };
  std::unordered_map<std::uint64_t, Download> downloads;

  fs::path StatePath() const { return settings.sdkDir / kStateFile; }

  // Queued outcomes are used up first, one per fetch; the standing one then repeats. With Failure
  // queued and Normal standing, the first fetch fails and later ones run normally.
  FetchScript NextScript() {
    if (queued.empty()) return standing;
    FetchScript s = queued.front();
    queued.pop_front();
    return s;
  }

  void Load() {
    std::error_code ec;
    fs::path path = StatePath();
    if (!fs::exists(path, ec)) return;
    kiln::Json j = kiln::ParseJson(kiln::ReadFile(path).value_or(std::string()));
    Values a, f;
    // is_object has to come before the value() calls, which throw on anything but an object. A
    // missing member takes its default and is no damage, but ticks outside the DateTime range are
    // caught here, before the constructor below could reject them.
    bool ok = !j.is_discarded() && j.is_object() && FromJson(j.value("active", kiln::Json::object()), a) &&
              FromJson(j.value("fetched", kiln::Json::object()), f) && j.value("lastSuccessTicks", 0LL) >= 0 &&
              j.value("lastSuccessTicks", 0LL) <= kiln::DateTime::kMaxTicks;
    if (!ok) {
      fs::path aside = path;
      aside += ".damaged";
      fs::rename(path, aside, ec);
      kiln::Log::Error(std::string(kTag) + path.string() + " is damaged; set aside as " + aside.filename().string() +
                       ", starting with no stored values");
      return;
    }
    active = std::move(a);
    fetched = std::move(f);
    fetchedPending = j.value("fetchedPending", false);
    hasFetched = j.value("hasFetched", false);
    lastSuccess = kiln::DateTime(j.value("lastSuccessTicks", 0LL), kiln::DateTimeKind::Utc);
    auto named = kiln::EnumParse<LastFetchStatus>(j.value("lastFetchStatus", std::string("NoFetchYet")));
    status = named ? *named : LastFetchStatus::NoFetchYet;
    lastFailure = j.value("lastFailure", std::string());
  }

  void Save() const {
    kiln::Json j = kiln::Json::object();
    j["active"] = ToJson(active);
    j["fetched"] = ToJson(fetched);
    j["fetchedPending"] = fetchedPending;
    j["hasFetched"] = hasFetched;
    j["lastSuccessTicks"] = lastSuccess.Ticks();
    j["lastFetchStatus"] = kiln::EnumName(status);
    j["lastFailure"] = lastFailure;
    // An error text may quote bytes of a broken file that are not UTF-8.
    std::string error;
    if (!kiln::WriteFileAtomically(StatePath(), j.dump(2, ' ', false, kiln::Json::error_handler_t::replace), &error))
      kiln::Log::Error(std::string(kTag) + error);
  }

  // Active values stay untouched, so the game sees the new ones only after ActivateAsync. Setting
  // lastSuccess starts a new cache period.
  void Succeed(Values values) {
    fetched = std::move(values);
    fetchedPending = true;
    hasFetched = true;
    lastSuccess = kiln::WallClock::Current().UtcNow();
    status = LastFetchStatus::Success;
    lastFailure.clear();
    Save();
  }

  // The fetched values, the pending flag and lastSuccess stay as they were: a failure loses
  // nothing that could still be activated and does not end a running cache period.
  void Fail(LastFetchStatus why, std::string error) {
    status = why;
    lastFailure = std::move(error);
    kiln::Log::Warning(std::string(kTag) + "fetch failed: " + lastFailure);
    Save();
  }

  // The address to download from, or empty to read the values file.
  std::string SourceUrl() const {
    // A non-empty environment variable wins over the source file, where the first line that is not
    // blank counts. A file that cannot be opened yields no line and so an empty address.
    if (settings.readEnvironment)
      if (const char* env = std::getenv(kUrlVariable); env && *env) return kiln::Text::Trim(env);
    std::ifstream in(settings.sdkDir / kSourceFile);
    std::string line;
    while (std::getline(in, line)) {
      std::string trimmed = kiln::Text::Trim(line);
      if (!trimmed.empty()) return trimmed;
    }
    return {};
  }
};

namespace {

using StatePtr = std::weak_ptr<LocalRemoteConfig::State>;

// Runs `job` on the main thread at the next dispatcher pass, unless the service
// is gone by then.
template <class F>
void Post(const std::shared_ptr<LocalRemoteConfig::State>& state, F job) {
  // A strong pointer here would let a queued job keep the state alive after the service is
  // destroyed; a job that finds it gone drops its callback uncalled.
  StatePtr weak = state;
  kiln::Dispatcher::EnqueueOnMain([weak, job = std::move(job)]() mutable {
    if (auto s = weak.lock()) job(*s);
  });
}

// Re-queues itself each frame until `deadline` (unscaled engine seconds) has passed.
template <class F>
void PostAt(const std::shared_ptr<LocalRemoteConfig::State>& state, double deadline, F job) {
  Post(state, [state = StatePtr(state), deadline, job = std::move(job)](LocalRemoteConfig::State& s) mutable {
    if (kiln::Engine::Current().unscaledTime >= deadline) {
      job(s);
      return;
    }
    if (auto live = state.lock()) PostAt(live, deadline, std::move(job));
  });
}

void Answer(const std::function<void(const FetchResult&)>& done, const LocalRemoteConfig::State& s) {
  if (done) done(FetchResult{s.status, s.lastFailure});
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(LocalRemoteConfigSettings settings) : state_(std::make_shared<State>()) {
  state_->settings = std::move(settings);
  state_->Load();
}

LocalRemoteConfig::~LocalRemoteConfig() = default;

void LocalRemoteConfig::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  Post(state_, [done = std::move(done)](State& s) {
    if (done) done(s.dependency);
  });
}

void LocalRemoteConfig::SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void()> done) {
  // Takes effect at once: GetValue already uses the new defaults before `done` runs.
  state_->defaults = std::move(defaults);
  Post(state_, [done = std::move(done)](State&) {
    if (done) done();
  });
}

void LocalRemoteConfig::FetchAsync(kiln::TimeSpan cacheExpiration, std::function<void(const FetchResult&)> done) {
  State& s = *state_;
  // Each call uses one script entry before the cache is looked at, so a scripted failure also
  // shows while an earlier fetch is still young.
  switch (s.NextScript()) {
    case FetchScript::Normal:
      break;
    case FetchScript::Failure:
      Post(state_, [done = std::move(done)](State& st) {
        st.Fail(LastFetchStatus::Failure, "the fetch failed (scripted)");
        Answer(done, st);
      });
      return;
    case FetchScript::Throttled:
      Post(state_, [done = std::move(done)](State& st) {
        st.Fail(LastFetchStatus::Throttled, "too many fetches; throttled");
        Answer(done, st);
      });
      return;
    case FetchScript::TimeOut: {
      // Started at 10 s with a timeout of 30 s, the answer comes in the first check at or after 40
      // s of unscaled time.
      double deadline = kiln::Engine::Current().unscaledTime + s.settings.fetchTimeoutSeconds;
      PostAt(state_, deadline, [done = std::move(done)](State& st) {
        st.Fail(LastFetchStatus::Failure,
                "the fetch timed out after " + Number(st.settings.fetchTimeoutSeconds) + " s");
        Answer(done, st);
      });
      return;
    }
    // `done` is dropped uncalled, and the status stays as it was.
    case FetchScript::NoAnswer:
      return;
  }

  // A fetch younger than the cache expiration serves again without asking the source.
  if (s.hasFetched && cacheExpiration.Ticks() > 0 &&
      kiln::WallClock::Current().UtcNow().Ticks() - s.lastSuccess.Ticks() < cacheExpiration.Ticks()) {
    // The age must be below the expiration: with one hour, 40 minutes is served here, exactly 60
    // is not, and an expiration of 0 goes on to the source. The values and lastSuccess stay as
    // they are, so repeated calls do not stretch the period.
    Post(state_, [done = std::move(done)](State& st) {
      st.status = LastFetchStatus::Success;
      st.lastFailure.clear();
      Answer(done, st);
    });
    return;
  }

  ++s.sourceReads;
  std::string url = s.SourceUrl();
  if (!url.empty()) {
    if (!kiln::IsHttpsUrl(url)) {
      kiln::Log::Error(std::string(kTag) + "the configured address is refused: only https addresses are fetched (" +
                       kiln::RedactUrl(url) + ")");
      Post(state_, [done = std::move(done)](State& st) {
        st.Fail(LastFetchStatus::Failure, "the configured address is not https");
        Answer(done, st);
      });
      return;
    }
    auto request = kiln::WebRequest::Get(url);
    request->SetTimeout(s.settings.fetchTimeoutSeconds).SetMaxResponseBytes(s.settings.maxConfigBytes);
    if (!s.settings.caFile.empty()) request->SetCaFile(s.settings.caFile);
    std::uint64_t id = request->Id();
    StatePtr weak = state_;
    // The callback captures the id and not the request, since a request holding a callback that
    // holds the request would not be freed.
    auto sub = request->OnCompleted.Add([weak, id, done](kiln::AsyncOperation& op) {
      auto live = weak.lock();
      if (!live) return;
      auto& r = static_cast<kiln::WebRequest&>(op);
      std::optional<Values> values;
      std::string error;
      if (r.Result() != kiln::WebResult::Success) {
        error = "download from " + kiln::RedactUrl(r.Url()) + " failed: " + r.Error();
      } else {
        values = ParseValues(r.Text(), error);
        if (!values) {
          error = "the download from " + kiln::RedactUrl(r.Url()) + " is " + error;
          kiln::Log::Error(std::string(kTag) + error);
        }
      }
      // The entry is erased in a later job because erasing it here would drop the subscription
      // while its own callback is running.
      Post(live, [id, done, values = std::move(values), error](State& st) mutable {
        st.downloads.erase(id);
        if (values) st.Succeed(std::move(*values));
        else st.Fail(LastFetchStatus::Failure, error);
        Answer(done, st);
      });
    });
    // Stored before Send so that the request is already held, however soon it completes.
    s.downloads[id] = {request, std::move(sub)};
    request->Send();
    return;
  }

  // The values file, read now, answered at the next dispatcher pass.
  fs::path file = s.settings.sdkDir / kValuesFile;
  std::error_code ec;
  std::optional<Values> values;
  std::string error;
  if (!fs::exists(file, ec)) {
    // No file is a successful fetch of nothing; once activated it clears the remote values, and
    // keys fall back to their defaults.
    values = Values{};
  } else if (!fs::is_regular_file(file, ec)) {
    error = file.string() + " is not a file (a folder or a device stands there)";
  } else if (auto size = fs::file_size(file, ec); ec) {
    error = file.string() + " cannot be read (" + ec.message() + ")";
  } else if (size > s.settings.maxConfigBytes) {
    error = file.string() + " is larger than the cap of " + std::to_string(s.settings.maxConfigBytes) + " bytes";
  } else {
    values = ParseValues(kiln::ReadFile(file).value_or(std::string()), error);
    if (!values) error = file.string() + " is " + error;
  }
  if (!values) kiln::Log::Error(std::string(kTag) + error);
  Post(state_, [done = std::move(done), values = std::move(values), error](State& st) mutable {
    if (values) st.Succeed(std::move(*values));
    else st.Fail(LastFetchStatus::Failure, error);
    Answer(done, st);
  });
}

void LocalRemoteConfig::ActivateAsync(std::function<void(bool)> done) {
  Post(state_, [done = std::move(done)](State& s) {
    // Read when the job runs, not when the call is made. A second activation without a successful
    // fetch in between gives false.
    bool activated = s.fetchedPending;
    if (activated) {
      // The whole set is replaced, not merged: a key missing from the fetch loses its remote
      // value.
      s.active = s.fetched;
      s.fetchedPending = false;
      s.Save();
    }
    if (done) done(activated);
  });
}

// Fetched values are not consulted: with default speed = 3, no active value and fetched speed = 5,
// the result is 3 until activation and 5 after it. An activated empty text still wins over a
// default.
ConfigValue LocalRemoteConfig::GetValue(const std::string& key) const {
  if (auto it = state_->active.find(key); it != state_->active.end())
    return ConfigValue(it->second, ValueSource::RemoteValue);
  if (auto it = state_->defaults.find(key); it != state_->defaults.end())
    return ConfigValue(it->second, ValueSource::DefaultValue);
  return ConfigValue({}, ValueSource::StaticValue);
}

std::vector<std::string> LocalRemoteConfig::Keys() const {
  // The map merges duplicates and sorts: active b with defaults a and b gives a, b.
  std::map<std::string, bool> all;
  for (auto& [k, v] : state_->active) all[k] = true;
  for (auto& [k, v] : state_->defaults) all[k] = true;
  std::vector<std::string> out;
  for (auto& [k, v] : all) out.push_back(k);
  return out;
}

ConfigInfo LocalRemoteConfig::Info() const {
  return ConfigInfo{state_->status, state_->hasFetched ? state_->lastSuccess : kiln::DateTime(), state_->lastFailure};
}

// Used from the next FetchAsync on; a fetch already under way keeps its outcome.
void LocalRemoteConfig::ScriptNextFetch(FetchScript outcome) { state_->queued.push_back(outcome); }
void LocalRemoteConfig::SetStandingFetchScript(FetchScript outcome) { state_->standing = outcome; }
void LocalRemoteConfig::SetDependencyStatus(DependencyStatus status) { state_->dependency = status; }
int LocalRemoteConfig::SourceReads() const { return state_->sourceReads; }
const LocalRemoteConfigSettings& LocalRemoteConfig::Settings() const { return state_->settings; }

}  // namespace Firebase::RemoteConfig
