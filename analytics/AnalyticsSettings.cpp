/*
 * Loads the analytics settings from JSON and rejects layers that lack required parts. ApplyJson
 * takes over the values and notes what was missing; Update later acts on that note, either
 * dropping the layer's config file or rebuilding the Facebook event lookup.
 */
#include "analytics/AnalyticsSettings.h"

#include "data/settings/RemoteConfigUtils.h"
#include "engine/Log.h"

namespace Corvane::Models::Data::Settings::Analytics {

bool AnalyticsSettings::ApplyJson(std::string_view json) {
  kiln::Json parsed = kiln::Json::parse(json, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return false;
  // Filled apart from this object, so a failed read leaves the current settings untouched.
  AnalyticsSettings layer;
  if (!kiln::JsonUtility::FromJsonOverwrite(json, layer)) return false;
  std::vector<std::string> missing;
  for (const char* list : {"SessionNumberEvents", "TotalLifeTimeEvents", "FacebookEventsMapping", "AppsFlyerEvents",
                           "AppsFlyerMultiEvents", "RevenueEvents"}) {
    auto it = parsed.find(list);
    // A null counts as missing, an empty list does not.
    if (it == parsed.end() || it->is_null()) missing.emplace_back(list);
  }
  auto time = parsed.find("TimeRevenueEvent");
  if (time == parsed.end() || !time->is_object()) {
    missing.emplace_back("TimeRevenueEvent");
  } else if (layer.TimeRevenueEvent.EventName.empty()) {
    missing.emplace_back("TimeRevenueEvent.EventName");
  }
  // Values are taken over even when parts are missing; the result is still true and
  // CheckAndFixConfig decides later.
  SessionNumberEvents = std::move(layer.SessionNumberEvents);
  TotalLifeTimeEvents = std::move(layer.TotalLifeTimeEvents);
  FacebookEventsMapping = std::move(layer.FacebookEventsMapping);
  AppsFlyerEvents = std::move(layer.AppsFlyerEvents);
  AppsFlyerMultiEvents = std::move(layer.AppsFlyerMultiEvents);
  RevenueEvents = std::move(layer.RevenueEvents);
  TimeRevenueEvent = std::move(layer.TimeRevenueEvent);
  missing_ = std::move(missing);
  return true;
}

void AnalyticsSettings::Update() {
  RemoteConfigSettings::Update();
  // A dropped layer leaves the lookup as it was.
  if (CheckAndFixConfig()) return;
  FacebookEventMappingDictionary.clear();
  // For a repeated AppEvent the last entry wins.
  for (const auto& entry : FacebookEventsMapping) FacebookEventMappingDictionary[entry.AppEvent] = entry.FacebookEvent;
}

bool AnalyticsSettings::CheckAndFixConfig() {
  if (missing_.empty()) return false;
  std::string parts;
  for (const auto& m : missing_) parts += (parts.empty() ? "" : ", ") + m;
  kiln::Log::Warning("[AnalyticsSettings] the analytics settings lack " + parts + "; their layer is dropped");
  missing_.clear();
  Base::RemoteConfigUtils::DeleteConfigFile(*this, true);
  return true;
}

}  // namespace Corvane::Models::Data::Settings::Analytics
