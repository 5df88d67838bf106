#pragma once
// Firebase Analytics: events with typed parameters, user properties as text, and the
// predefined level events. Nothing is sent before the services' dependency check has
// finished (calls made earlier are dropped, not queued). A dictionary holding a value
// Firebase has no parameter type for (a boolean, an array, a nested dictionary)
// sends the event by name alone.
#include "analytics/providers/IAnalyticsProvider.h"

namespace Corvane::Modules::Analytics {

class FirebaseAnalyticsProvider : public AnalyticsProviderBase {
 public:
  // True once the services dependency check has finished.
  static bool IsInitialized();

  void TrackEvent(const std::string& eventName) override;
  void TrackEvent(const std::string& eventName, const std::string& parameterName, int value) override;
  void TrackEvent(const std::string& eventName, const std::string& parameterName, float value) override;
  void TrackEvent(const std::string& eventName, const std::string& parameterName, const std::string& value) override;
  void TrackEvent(const std::string& eventName, const kiln::Json& parameters) override;
  void TrackValueEvent(const std::string& eventName, double value) override;
  void TrackCurrencyValueEvent(const std::string& eventName, double value, const std::string& currency) override;
  // Integers as decimal text, booleans "True" or "False".
  void TrackProperty(const std::string& propertyName, const std::string& value) override;
  void TrackProperty(const std::string& propertyName, int value) override;
  void TrackProperty(const std::string& propertyName, bool value) override;
  // The service keeps no counters: the property holds the last delta sent.
  void TrackPropertyCounter(const std::string& propertyName, int delta) override;
  // The predefined level events with the level name "Level_<id>"; the locale is not sent.
  void TrackProgressionStart(const std::string& locale, int levelId) override;
  void TrackProgressionComplete(const std::string& locale, int levelId) override;
};

}  // namespace Corvane::Modules::Analytics
