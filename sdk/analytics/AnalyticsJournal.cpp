/*
 * Keeps each recorded call in memory, grouped by service, and can append it to a file per service
 * as well. Current makes the journal on first use and decides there whether it has a directory;
 * Record stores the call, then hands it to Append when it has one.
 */
#include "sdk/analytics/AnalyticsJournal.h"

#include <fstream>

#include "engine/Application.h"
#include "engine/Log.h"
#include "sdk/EngineBinding.h"

namespace LocalAnalytics {

namespace {
// Read when a journal is made, so WriteFiles has no effect on one that already exists.
bool writeFiles = false;
}  // namespace

AnalyticsJournal& AnalyticsJournal::Current() {
  auto& slot = LocalSdk::EngineBinding<AnalyticsJournal>::Current();
  if (!slot) {
    std::filesystem::path directory;
    if (writeFiles) directory = std::filesystem::path(kiln::Application::PersistentDataPath()) / "sdk" / "analytics";
    // The constructor is private, so make_shared could not reach it.
    slot.reset(new AnalyticsJournal(std::move(directory)));
  }
  return *slot;
}

void AnalyticsJournal::WriteFiles(bool enabled) { writeFiles = enabled; }

void AnalyticsJournal::Record(std::string_view service, std::string call, std::string name, kiln::Json params,
                              kiln::Json extra) {
  auto it = calls_.find(service);
  // The map's transparent comparison lets find take the view; a string key is built just for a
  // service's first call.
  if (it == calls_.end()) it = calls_.emplace(std::string(service), std::vector<AnalyticsCall>{}).first;
  it->second.push_back({std::move(call), std::move(name), std::move(params), std::move(extra)});
  if (!directory_.empty()) Append(service, it->second.back());
}

const std::vector<AnalyticsCall>& AnalyticsJournal::Calls(std::string_view service) const {
  static const std::vector<AnalyticsCall> none;
  auto it = calls_.find(service);
  return it == calls_.end() ? none : it->second;
}

void AnalyticsJournal::Append(std::string_view service, const AnalyticsCall& call) {
  kiln::Json line = kiln::Json::object();
  line["call"] = call.call;
  line["name"] = call.name;
  line["params"] = call.params.is_null() ? kiln::Json::object() : call.params;
  // Extra fields sit at the top level of the line, so one named "params" would replace the
  // parameters.
  if (call.extra.is_object())
    for (const auto& [key, value] : call.extra.items()) line[key] = value;
  std::error_code ec;
  std::filesystem::create_directories(directory_, ec);
  std::ofstream out(directory_ / (std::string(service) + ".jsonl"), std::ios::app);
  // Invalid UTF-8 is replaced rather than thrown on, so a bad string cannot break the caller.
  out << line.dump(-1, ' ', false, kiln::Json::error_handler_t::replace) << '\n';
  if (!out && !reportedWriteFailure_) {
    reportedWriteFailure_ = true;
    kiln::Log::Warning("[LocalAnalytics] cannot append to " + (directory_ / (std::string(service) + ".jsonl")).string() +
                       "; calls are kept in memory only");
  }
}

}  // namespace LocalAnalytics
