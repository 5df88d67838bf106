#pragma once
// The record the four local analytics services keep of every call made to them, one
// record per engine (see EngineBinding). Tests read it in memory; in the executable
// (WriteFiles) each call is also appended as one JSON object a line to
// "<data>/sdk/analytics/<service>.jsonl", with the operation as "call", the event or
// property name as "name" and its parameters as "params", so a session can be read
// back afterwards. Keys and secrets handed to a service are never recorded.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"

namespace LocalAnalytics {

struct AnalyticsCall {
  std::string call;
  std::string name;
  kiln::Json params;
  // What a service adds beside the parameters (a value to sum, say); null when nothing.
  kiln::Json extra;
};

class AnalyticsJournal {
 public:
  static constexpr const char* kFirebase = "firebase";
  static constexpr const char* kAppMetrica = "appmetrica";
  static constexpr const char* kAppsFlyer = "appsflyer";
  static constexpr const char* kFacebook = "facebook";

  // The current engine's journal.
  static AnalyticsJournal& Current();
  // Whether journals made from now on also append to files under the data directory
  // (the executable turns it on; tests read memory).
  static void WriteFiles(bool enabled);

  void Record(std::string_view service, std::string call, std::string name, kiln::Json params,
              kiln::Json extra = nullptr);
  // The calls made to one service, oldest first.
  const std::vector<AnalyticsCall>& Calls(std::string_view service) const;
  void Clear() { calls_.clear(); }

 private:
  explicit AnalyticsJournal(std::filesystem::path directory) : directory_(std::move(directory)) {}
  void Append(std::string_view service, const AnalyticsCall& call);

  std::map<std::string, std::vector<AnalyticsCall>, std::less<>> calls_;
  // Empty: memory only.
  std::filesystem::path directory_;
  bool reportedWriteFailure_ = false;
};

}  // namespace LocalAnalytics
