#pragma once
// Facebook app events. Nothing is sent while the SDK reports itself not initialised.
// The name-only form also logs the event the analytics settings map its name to;
// parameter forms carry a value to sum of 1; value forms carry the value.
#include "analytics/providers/IAnalyticsProvider.h"

namespace Corvane::Modules::Analytics {

class FacebookAnalyticsProvider : public AnalyticsProviderBase {
 public:
  static constexpr const char* kLevelAchievedEvent = "fb_mobile_level_achieved";
  static constexpr const char* kLevelParameter = "fb_level";

  // Initialises the SDK when it is not yet initialised.
  void Initialize() override;
  void TrackEvent(const std::string& eventName) override;
  void TrackEvent(const std::string& eventName, const std::string& parameterName, int value) override;
  void TrackEvent(const std::string& eventName, const std::string& parameterName, float value) override;
  void TrackEvent(const std::string& eventName, const std::string& parameterName, const std::string& value) override;
  void TrackEvent(const std::string& eventName, const kiln::Json& parameters) override;
  void TrackValueEvent(const std::string& eventName, double value) override;
  void TrackCurrencyValueEvent(const std::string& eventName, double value, const std::string& currency) override;
  void TrackProgressionStart(const std::string& locale, int levelId) override;

 private:
  template <class T>
  void TrackWithParameter(const std::string& eventName, const std::string& parameterName, T value);
};

}  // namespace Corvane::Modules::Analytics
