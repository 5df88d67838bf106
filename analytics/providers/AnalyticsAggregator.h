#pragma once
// The one provider game code reports to: it hands every call, unchanged, to the
// providers of the four services in a fixed order (Firebase, AppMetrica, AppsFlyer,
// then Facebook when the Facebook SDK is available at construction). The list never
// changes afterwards.
//
// A provider that throws is logged and the fan-out goes on with the next one, so one
// service can never keep the others, or the reporting code's own next steps (the
// segments, cloud save and score after a level), from running.
#include <memory>
#include <string>
#include <vector>

#include "analytics/providers/IAnalyticsProvider.h"

namespace Corvane::Modules::Analytics {

class AnalyticsAggregator : public IAnalyticsProvider {
 public:
  struct Entry {
    std::string name;
    std::unique_ptr<IAnalyticsProvider> provider;
  };

  // The four services; Facebook only when FacebookHelper::IsFacebookAvailable.
  AnalyticsAggregator();
  explicit AnalyticsAggregator(bool withFacebook);
  // Over the given providers, in order (tests).
  explicit AnalyticsAggregator(std::vector<Entry> providers) : analyticsProviders_(std::move(providers)) {}

  // The providers' names, in order.
  std::vector<std::string> ProviderNames() const;

  void Initialize() override;
  void TrackEvent(const std::string& eventName) override;
  void TrackEvent(const std::string& eventName, const std::string& parameterName, int value) override;
  void TrackEvent(const std::string& eventName, const std::string& parameterName, float value) override;
  void TrackEvent(const std::string& eventName, const std::string& parameterName, const std::string& value) override;
  void TrackEvent(const std::string& eventName, const kiln::Json& parameters) override;
  void TrackValueEvent(const std::string& eventName, double value) override;
  void TrackCurrencyValueEvent(const std::string& eventName, double value, const std::string& currency) override;
  void TrackProperty(const std::string& propertyName, const std::string& value) override;
  void TrackProperty(const std::string& propertyName, int value) override;
  void TrackProperty(const std::string& propertyName, bool value) override;
  void TrackPropertyCounter(const std::string& propertyName, int delta) override;
  void TrackProgressionStart(const std::string& locale, int levelId) override;
  void TrackProgressionComplete(const std::string& locale, int levelId) override;
  void TrackIAP(const Purchasing::PurchaseEventArgs& purchase) override;
  void TrackResourceSource(const std::string& resourceName, int amount, const std::string& itemType,
                           const std::string& itemId) override;
  void TrackResourceSink(const std::string& resourceName, int amount, const std::string& itemType,
                         const std::string& itemId) override;

 private:
  template <class Call>
  void FanOut(const char* operation, const std::string& subject, Call call);

  std::vector<Entry> analyticsProviders_;
};

}  // namespace Corvane::Modules::Analytics
