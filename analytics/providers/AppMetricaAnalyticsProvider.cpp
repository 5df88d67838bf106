/*
 * Turns analytics calls into AppMetrica events, profile updates and revenue reports. Calls go
 * straight to the SDK's static functions, and no state is kept here between them. Purchases take
 * the longest path: ReadReceipt unpacks the receipt text, and its purchase data and signature are
 * attached to the revenue.
 */
#include "analytics/providers/AppMetricaAnalyticsProvider.h"

#include "engine/Log.h"
#include "sdk/analytics/AppMetrica.h"

namespace Corvane::Modules::Analytics {

using Io::AppMetrica::AppMetrica;
using Io::AppMetrica::Attribute;
using Io::AppMetrica::UserProfile;

// The receipt is JSON inside JSON: the outer text yields Payload as a string, which is then parsed
// itself. A Payload of {"json":"A","signature":"B"} gives json A and signature B.
bool AppMetricaAnalyticsProvider::ReadReceipt(const std::string& receiptText, PayloadAndroid& payload) {
  Receipt receipt;
  // Drops what the caller's record held: an empty Payload skips the second parse and returns true,
  // and must then give empty fields, not old ones.
  payload = {};
  bool read = kiln::JsonUtility::FromJsonOverwrite(receiptText, receipt) &&
              (receipt.Payload.empty() || kiln::JsonUtility::FromJsonOverwrite(receipt.Payload, payload));
  if (read) return true;
  // Cleared again, so that false comes with an empty payload whatever the failed parse wrote.
  payload = {};
  kiln::Log::Error("[AnalyticsProviders] A purchase receipt does not read as a store receipt; it is treated as none");
  return false;
}

void AppMetricaAnalyticsProvider::TrackEvent(const std::string& eventName) { AppMetrica::ReportEvent(eventName); }

// T keeps the caller's type in the JSON: parameter "level" with the int 3 becomes {"level":3},
// while the text "3" stays a string.
template <class T>
void AppMetricaAnalyticsProvider::TrackEventWithParameter(const std::string& eventName, const std::string& parameterName,
                                                          T value) {
  kiln::Json parameters = kiln::Json::object();
  parameters[parameterName] = value;
  AppMetrica::ReportEvent(eventName, parameters);
}

void AppMetricaAnalyticsProvider::TrackEvent(const std::string& eventName, const std::string& parameterName,
                                             int value) {
  TrackEventWithParameter(eventName, parameterName, value);
}

void AppMetricaAnalyticsProvider::TrackEvent(const std::string& eventName, const std::string& parameterName,
                                             float value) {
  TrackEventWithParameter(eventName, parameterName, value);
}

void AppMetricaAnalyticsProvider::TrackEvent(const std::string& eventName, const std::string& parameterName,
                                             const std::string& value) {
  TrackEventWithParameter(eventName, parameterName, value);
}

void AppMetricaAnalyticsProvider::TrackEvent(const std::string& eventName, const kiln::Json& parameters) {
  AppMetrica::ReportEvent(eventName, parameters);
}

void AppMetricaAnalyticsProvider::TrackValueEvent(const std::string& eventName, double) {
  AppMetrica::ReportEvent(eventName);
}

void AppMetricaAnalyticsProvider::TrackCurrencyValueEvent(const std::string& eventName, double, const std::string&) {
  AppMetrica::ReportEvent(eventName);
}

void AppMetricaAnalyticsProvider::TrackProperty(const std::string& propertyName, const std::string& value) {
  // Each property call builds a fresh profile that carries this one attribute.
  AppMetrica::ReportUserProfile(UserProfile().Apply(Attribute::CustomString(propertyName, value)));
}

void AppMetricaAnalyticsProvider::TrackProperty(const std::string& propertyName, int value) {
  AppMetrica::ReportUserProfile(UserProfile().Apply(Attribute::CustomNumber(propertyName, value)));
}

void AppMetricaAnalyticsProvider::TrackProperty(const std::string& propertyName, bool value) {
  AppMetrica::ReportUserProfile(UserProfile().Apply(Attribute::CustomBoolean(propertyName, value)));
}

void AppMetricaAnalyticsProvider::TrackPropertyCounter(const std::string& propertyName, int delta) {
  // Sends a change, where TrackProperty with an int sends the value itself.
  AppMetrica::ReportUserProfile(UserProfile().Apply(Attribute::CustomCounter(propertyName, delta)));
}

void AppMetricaAnalyticsProvider::TrackIAP(const Purchasing::PurchaseEventArgs& purchase) {
  const Purchasing::Product& product = purchase.purchasedProduct;
  Io::AppMetrica::Revenue revenue;
  revenue.Price = product.metadata.localizedPrice;
  revenue.Currency = product.metadata.isoCurrencyCode;
  PayloadAndroid payload;
  // The checks run left to right, so a product without a receipt never reaches ReadReceipt and
  // logs no error. If one of them fails, ReceiptValue stays unset and the revenue is still
  // reported.
  if (product.hasReceipt && !product.receipt.empty() && ReadReceipt(product.receipt, payload))
    revenue.ReceiptValue = Io::AppMetrica::Revenue::Receipt{payload.json, payload.signature, std::nullopt};
  AppMetrica::ReportRevenue(revenue);
}

}  // namespace Corvane::Modules::Analytics
