#pragma once
// Analytics switches.
// Its members come with the feature that reads them; the registry already layers it.
#include "data/settings/BaseRemoteConfigSettings.h"

namespace Corvane::Models::Data::Settings::Analytics {

namespace Base = Corvane::Models::Data::Settings::Base;

class AnalyticsSettings : public Base::RemoteConfigSettings<AnalyticsSettings> {
 public:
  AnalyticsSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_analytics_settings", false, ""}) {}
};

KILN_FIELDS(AnalyticsSettings)

}  // namespace Corvane::Models::Data::Settings::Analytics
