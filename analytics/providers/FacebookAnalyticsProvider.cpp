/*
 * Turns analytics calls into Facebook app events, each made of a name, an optional value to sum
 * and a JSON object of parameters. The single-parameter overloads and the level start meet in
 * TrackWithParameter, which builds that object. Each sending path checks the SDK state for itself,
 * so an event that comes too early is lost, not kept for later.
 */
#include "analytics/providers/FacebookAnalyticsProvider.h"

#include "data/settings/GameSettings.h"
#include "sdk/analytics/FacebookSdk.h"

namespace Corvane::Modules::Analytics {

using Facebook::Unity::FB;

void FacebookAnalyticsProvider::Initialize() {
  if (!FB::IsInitialized()) FB::Init();
}

void FacebookAnalyticsProvider::TrackEvent(const std::string& eventName) {
  if (!FB::IsInitialized()) return;
  // The name goes out as it is, with no value to sum; a mapped name is then sent as a second
  // event, not in place of the first.
  FB::LogAppEvent(eventName, std::nullopt, kiln::Json::object());
  const auto& mapping =
      Corvane::Models::Data::Settings::GameSettings::Instance().AnalyticsSettings.FacebookEventMappingDictionary;
  auto it = mapping.find(eventName);
  if (it != mapping.end()) FB::LogAppEvent(it->second, std::nullopt, kiln::Json::object());
}

// The template can be defined here, outside the header, because the calls that instantiate it are
// all in this file, for int, float and std::string.
template <class T>
void FacebookAnalyticsProvider::TrackWithParameter(const std::string& eventName, const std::string& parameterName,
                                                   T value) {
  if (!FB::IsInitialized()) return;
  kiln::Json parameters = kiln::Json::object();
  parameters[parameterName] = value;
  FB::LogAppEvent(eventName, 1.0f, parameters);
}

void FacebookAnalyticsProvider::TrackEvent(const std::string& eventName, const std::string& parameterName, int value) {
  TrackWithParameter(eventName, parameterName, value);
}

void FacebookAnalyticsProvider::TrackEvent(const std::string& eventName, const std::string& parameterName,
                                           float value) {
  TrackWithParameter(eventName, parameterName, value);
}

void FacebookAnalyticsProvider::TrackEvent(const std::string& eventName, const std::string& parameterName,
                                           const std::string& value) {
  TrackWithParameter(eventName, parameterName, value);
}

void FacebookAnalyticsProvider::TrackEvent(const std::string& eventName, const kiln::Json& parameters) {
  if (FB::IsInitialized()) FB::LogAppEvent(eventName, 1.0f, parameters);
}

void FacebookAnalyticsProvider::TrackValueEvent(const std::string& eventName, double value) {
  // The narrowing to float keeps about seven significant digits: 16777217 goes out as 16777216.
  if (FB::IsInitialized()) FB::LogAppEvent(eventName, static_cast<float>(value), kiln::Json::object());
}

void FacebookAnalyticsProvider::TrackCurrencyValueEvent(const std::string& eventName, double value,
                                                        const std::string&) {
  // The currency is dropped, so the amount arrives without a unit.
  TrackValueEvent(eventName, value);
}

void FacebookAnalyticsProvider::TrackProgressionStart(const std::string&, int levelId) {
  // Starting level 12 sends the parameter object {"fb_level": 12} with a value to sum of 1.
  TrackWithParameter(kLevelAchievedEvent, kLevelParameter, levelId);
}

}  // namespace Corvane::Modules::Analytics
