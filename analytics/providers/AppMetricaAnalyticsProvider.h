#pragma once
// AppMetrica: every event by name (with its parameters when it has any; values and
// currencies are dropped), user properties as profile attributes and counters, and
// purchases as revenue with the store receipt. No gate: every call goes to the SDK.
#include <string>

#include "analytics/providers/IAnalyticsProvider.h"
#include "engine/Json.h"

namespace Corvane::Modules::Analytics {

class AppMetricaAnalyticsProvider : public AnalyticsProviderBase {
 public:
  // A store receipt, read with the field-based JSON utility (missing fields empty).
  struct Receipt {
    std::string Store;
    std::string TransactionID;
    // The PayloadAndroid JSON as a string.
    std::string Payload;
  };
  struct PayloadAndroid {
    // The purchase data.
    std::string json;
    std::string signature;
  };

  // The payload of a receipt text; false (with an error log) when the receipt or its
  // payload is not JSON of these records, which is then treated as no receipt. A
  // receipt without a payload gives an empty payload.
  static bool ReadReceipt(const std::string& receiptText, PayloadAndroid& payload);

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
  // Revenue of the localized price in the product's currency, with the receipt's
  // purchase data and signature when the product has a receipt that reads.
  void TrackIAP(const Purchasing::PurchaseEventArgs& purchase) override;

 private:
  template <class T>
  void TrackEventWithParameter(const std::string& eventName, const std::string& parameterName, T value);
};

KILN_FIELDS(AppMetricaAnalyticsProvider::Receipt, Store, TransactionID, Payload)
KILN_FIELDS(AppMetricaAnalyticsProvider::PayloadAndroid, json, signature)

}  // namespace Corvane::Modules::Analytics
