#pragma once
// Firebase Analytics as the game calls it: events with typed parameters and user
// properties. Run locally: every call is recorded in the AnalyticsJournal under
// "firebase" (parameters as a JSON object in their order, integers and doubles kept
// apart; a user property's value as {"value": text}).
#include <string>
#include <variant>
#include <vector>

namespace Firebase::Analytics {

class Parameter {
 public:
  Parameter(std::string name, int value) : name_(std::move(name)), value_(static_cast<long long>(value)) {}
  Parameter(std::string name, long long value) : name_(std::move(name)), value_(value) {}
  Parameter(std::string name, double value) : name_(std::move(name)), value_(value) {}
  Parameter(std::string name, std::string value) : name_(std::move(name)), value_(std::move(value)) {}
  Parameter(std::string name, const char* value) : name_(std::move(name)), value_(std::string(value)) {}

  const std::string& Name() const { return name_; }
  const std::variant<long long, double, std::string>& Value() const { return value_; }

 private:
  std::string name_;
  std::variant<long long, double, std::string> value_;
};

class FirebaseAnalytics {
 public:
  // The SDK's predefined names.
  static constexpr const char* kEventLevelStart = "level_start";
  static constexpr const char* kEventLevelEnd = "level_end";
  static constexpr const char* kParameterLevelName = "level_name";
  static constexpr const char* kParameterValue = "value";
  static constexpr const char* kParameterCurrency = "currency";

  static void LogEvent(const std::string& name);
  static void LogEvent(const std::string& name, const Parameter& parameter);
  static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
  static void SetUserProperty(const std::string& name, const std::string& value);
};

}  // namespace Firebase::Analytics
