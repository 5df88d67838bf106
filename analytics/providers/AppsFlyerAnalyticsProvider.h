#pragma once
// AppsFlyer: only the events the analytics settings list reach it (a name in
// AppsFlyerEvents, or one that begins with an entry of AppsFlyerMultiEvents), by
// name with an empty map of values; every other name is dropped without a message.
// Purchases with a readable receipt are sent for validation with the store's public
// key from the analytics services settings; the answer reaches the analytics
// controller on the main thread.
#include "analytics/providers/IAnalyticsProvider.h"

namespace Corvane::Modules::Analytics {

class AppsFlyerAnalyticsProvider : public AnalyticsProviderBase {
 public:
  void TrackAppsFlyerEvent(const std::string& eventName);

  void TrackEvent(const std::string& eventName) override { TrackAppsFlyerEvent(eventName); }
  void TrackEvent(const std::string& eventName, const std::string&, int) override { TrackAppsFlyerEvent(eventName); }
  void TrackEvent(const std::string& eventName, const std::string&, float) override { TrackAppsFlyerEvent(eventName); }
  void TrackEvent(const std::string& eventName, const std::string&, const std::string&) override {
    TrackAppsFlyerEvent(eventName);
  }
  void TrackEvent(const std::string& eventName, const kiln::Json&) override { TrackAppsFlyerEvent(eventName); }
  void TrackValueEvent(const std::string& eventName, double) override { TrackAppsFlyerEvent(eventName); }
  void TrackCurrencyValueEvent(const std::string& eventName, double, const std::string&) override {
    TrackAppsFlyerEvent(eventName);
  }
  // Nothing without a receipt, or with one that does not read.
  void TrackIAP(const Purchasing::PurchaseEventArgs& purchase) override;
};

}  // namespace Corvane::Modules::Analytics
