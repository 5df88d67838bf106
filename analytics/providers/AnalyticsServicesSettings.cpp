/*
 * Loads the analytics service settings from a built-in JSON resource on first use and keeps them
 * for the rest of the run.
 */
#include "analytics/providers/AnalyticsServicesSettings.h"

#include "engine/Log.h"
#include "engine/Resources.h"

namespace Corvane::Modules::Analytics {

const AnalyticsServicesSettings& AnalyticsServicesSettings::Instance() {
  // A static local is initialised once, even when several threads call; the outcome of a failed
  // read is kept too, not tried again.
  static const AnalyticsServicesSettings settings = [] {
    AnalyticsServicesSettings read;
    auto text = kiln::Resources::LoadText("Settings/Analytics/rl_analytics_services");
    if (!text || !kiln::JsonUtility::FromJsonOverwrite(*text, read))
      kiln::Log::Error("[AnalyticsServicesSettings] the built-in analytics services settings do not read; "
                       "purchase validation has no key");
    return read;
  }();
  return settings;
}

}  // namespace Corvane::Modules::Analytics
