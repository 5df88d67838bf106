#pragma once
// The remote analytics settings: the session-count and lifetime milestones, which
// events reach AppsFlyer, the renaming of events for Facebook, and the ad-revenue
// thresholds and periodic revenue event.
//
// Each layer is read as a whole (members it leaves out are empty, not carried over
// from another layer). A layer that lacks one of the six lists, TimeRevenueEvent, or
// its EventName (or has it empty) is rejected: the downloaded file or the remote value
// is dropped and the next layer applied. Empty lists are accepted.
#include <map>
#include <string>
#include <vector>

#include "data/settings/BaseRemoteConfigSettings.h"

namespace Corvane::Models::Data::Settings::Analytics {

namespace Base = Corvane::Models::Data::Settings::Base;

struct FacebookEventMappingInfo {
  std::string AppEvent;
  std::string FacebookEvent;
};
KILN_FIELDS(FacebookEventMappingInfo, AppEvent, FacebookEvent)

struct RevenueEventsInfo {
  // US dollars.
  float Revenue = 0;
  std::string Event;
};
KILN_FIELDS(RevenueEventsInfo, Revenue, Event)

struct TimeRevenueEventInfo {
  // The length of one period.
  int DelayHours = 0;
  std::string EventName;
};
KILN_FIELDS(TimeRevenueEventInfo, DelayHours, EventName)

class AnalyticsSettings : public Base::RemoteConfigSettings<AnalyticsSettings> {
 public:
  AnalyticsSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_analytics_settings", false, ""}) {}

  std::vector<int> SessionNumberEvents;
  std::vector<int> TotalLifeTimeEvents;
  std::vector<FacebookEventMappingInfo> FacebookEventsMapping;
  std::vector<std::string> AppsFlyerEvents;
  std::vector<std::string> AppsFlyerMultiEvents;
  std::vector<RevenueEventsInfo> RevenueEvents;
  TimeRevenueEventInfo TimeRevenueEvent;

  // App event name -> Facebook event name; rebuilt from FacebookEventsMapping after
  // every accepted refresh (a later entry for the same app event wins).
  std::map<std::string, std::string> FacebookEventMappingDictionary;

  bool ApplyJson(std::string_view json) override;
  // Applies the layers, checks them and rebuilds the mapping.
  void Update() override;
  // True when the configuration was rejected (and its layer dropped).
  bool CheckAndFixConfig();

 private:
  // The required parts the last applied layer lacked.
  std::vector<std::string> missing_;
};

KILN_FIELDS(AnalyticsSettings, SessionNumberEvents, TotalLifeTimeEvents, FacebookEventsMapping, AppsFlyerEvents,
            AppsFlyerMultiEvents, RevenueEvents, TimeRevenueEvent)

}  // namespace Corvane::Models::Data::Settings::Analytics
