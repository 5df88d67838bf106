/*
 * Maps analytics calls onto Firebase log calls and user properties. One static flag held by the
 * Firebase manager gates whatever is sent, so instances of this class keep no state of their own.
 * Event methods convert their arguments to Parameter objects, while the integer, boolean and
 * counter forms of a property become text and go through the string overload, which makes the
 * check for them.
 */
#include "analytics/providers/FirebaseAnalyticsProvider.h"

#include <limits>
#include <vector>

#include "data/FirebaseManager.h"
#include "sdk/analytics/FirebaseAnalytics.h"

namespace Corvane::Modules::Analytics {

using Firebase::Analytics::FirebaseAnalytics;
using Firebase::Analytics::Parameter;

bool FirebaseAnalyticsProvider::IsInitialized() {
  // The flag is read afresh on each call, so sending begins as soon as the manager sets it, with
  // no call to Initialize on this provider.
  return Corvane::Modules::FirebaseServices::FirebaseManager::DependenciesCheckFinished;
}

void FirebaseAnalyticsProvider::TrackEvent(const std::string& eventName) {
  if (IsInitialized()) FirebaseAnalytics::LogEvent(eventName);
}

void FirebaseAnalyticsProvider::TrackEvent(const std::string& eventName, const std::string& parameterName, int value) {
  if (IsInitialized()) FirebaseAnalytics::LogEvent(eventName, Parameter(parameterName, value));
}

void FirebaseAnalyticsProvider::TrackEvent(const std::string& eventName, const std::string& parameterName,
                                           float value) {
  // Widened because fractional values are passed as double here; the float's rounding stays, so
  // 0.1f arrives as about 0.100000001.
  if (IsInitialized()) FirebaseAnalytics::LogEvent(eventName, Parameter(parameterName, static_cast<double>(value)));
}

void FirebaseAnalyticsProvider::TrackEvent(const std::string& eventName, const std::string& parameterName,
                                           const std::string& value) {
  if (IsInitialized()) FirebaseAnalytics::LogEvent(eventName, Parameter(parameterName, value));
}

void FirebaseAnalyticsProvider::TrackEvent(const std::string& eventName, const kiln::Json& parameters) {
  if (!IsInitialized()) return;
  std::vector<Parameter> converted;
  converted.reserve(parameters.size());
  // Anything other than an object leaves the list empty, and the event is still logged once at the
  // end.
  if (parameters.is_object()) {
    for (const auto& [name, value] : parameters.items()) {
      // The type tests decide which Parameter constructor is used, and the order of the object's
      // entries is kept.
      if (value.is_string()) {
        converted.emplace_back(name, value.get<std::string>());
      } else if (value.is_number_float()) {
        converted.emplace_back(name, value.get<double>());
      } else if (value.is_number_integer() && value.get<long long>() >= std::numeric_limits<int>::min() &&
                 value.get<long long>() <= std::numeric_limits<int>::max()) {
        // The range test makes this cast lossless: 2147483647 is sent as a number, while
        // 2147483648 falls to the branch below.
        converted.emplace_back(name, static_cast<int>(value.get<long long>()));
      } else {
        // No Firebase parameter type for it: the event goes by name alone.
        FirebaseAnalytics::LogEvent(eventName);
        // Leaving here drops the parameters already converted and prevents a second log of the
        // same event: {"a": 1, "b": true} sends the name once, without "a".
        return;
      }
    }
  }
  FirebaseAnalytics::LogEvent(eventName, converted);
}

void FirebaseAnalyticsProvider::TrackValueEvent(const std::string& eventName, double value) {
  if (IsInitialized()) FirebaseAnalytics::LogEvent(eventName, Parameter(FirebaseAnalytics::kParameterValue, value));
}

void FirebaseAnalyticsProvider::TrackCurrencyValueEvent(const std::string& eventName, double value,
                                                        const std::string& currency) {
  if (!IsInitialized()) return;
  // Amount and currency travel in one event, so neither can arrive without the other.
  FirebaseAnalytics::LogEvent(eventName, std::vector<Parameter>{Parameter(FirebaseAnalytics::kParameterValue, value),
                                                                Parameter(FirebaseAnalytics::kParameterCurrency, currency)});
}

void FirebaseAnalyticsProvider::TrackProperty(const std::string& propertyName, const std::string& value) {
  if (IsInitialized()) FirebaseAnalytics::SetUserProperty(propertyName, value);
}

void FirebaseAnalyticsProvider::TrackProperty(const std::string& propertyName, int value) {
  TrackProperty(propertyName, std::to_string(value));
}

void FirebaseAnalyticsProvider::TrackProperty(const std::string& propertyName, bool value) {
  // The explicit std::string matters: a bare const char* converts to bool in preference to
  // std::string, so this overload would call itself without end.
  TrackProperty(propertyName, std::string(value ? "True" : "False"));
}

void FirebaseAnalyticsProvider::TrackPropertyCounter(const std::string& propertyName, int delta) {
  // A delta of 5 followed by one of 3 leaves the property at "3", not "8".
  TrackProperty(propertyName, std::to_string(delta));
}

void FirebaseAnalyticsProvider::TrackProgressionStart(const std::string&, int levelId) {
  if (IsInitialized())
    FirebaseAnalytics::LogEvent(FirebaseAnalytics::kEventLevelStart,
                                Parameter(FirebaseAnalytics::kParameterLevelName, "Level_" + std::to_string(levelId)));
}

void FirebaseAnalyticsProvider::TrackProgressionComplete(const std::string&, int levelId) {
  if (IsInitialized())
    FirebaseAnalytics::LogEvent(FirebaseAnalytics::kEventLevelEnd,
                                Parameter(FirebaseAnalytics::kParameterLevelName, "Level_" + std::to_string(levelId)));
}

}  // namespace Corvane::Modules::Analytics
