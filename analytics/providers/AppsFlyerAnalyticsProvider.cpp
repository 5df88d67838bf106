/*
 * Filters event names against two lists in the game settings and passes the survivors to the
 * AppsFlyer SDK, and turns a store purchase into a receipt validation request. The settings are
 * looked up on each call. The receipt is unpacked by the AppMetrica provider's reader, so a change
 * to that reader affects this path too.
 */
#include "analytics/providers/AppsFlyerAnalyticsProvider.h"

#include <algorithm>

#include "analytics/AnalyticsController.h"
#include "analytics/providers/AnalyticsServicesSettings.h"
#include "analytics/providers/AppMetricaAnalyticsProvider.h"
#include "data/settings/GameSettings.h"
#include "engine/Invariant.h"
#include "sdk/analytics/AppsFlyer.h"

namespace Corvane::Modules::Analytics {

void AppsFlyerAnalyticsProvider::TrackAppsFlyerEvent(const std::string& eventName) {
  const auto& settings = Corvane::Models::Data::Settings::GameSettings::Instance().AnalyticsSettings;
  const auto& listed = settings.AppsFlyerEvents;
  const auto& multi = settings.AppsFlyerMultiEvents;
  // An exact match is tried first, then a case-sensitive prefix match: an entry "level_" lets
  // "level_5" through but not "Level_5".
  bool send = std::find(listed.begin(), listed.end(), eventName) != listed.end() ||
              std::any_of(multi.begin(), multi.end(), [&](const std::string& start) { return eventName.starts_with(start); });
  if (send) AppsFlyerSDK::AppsFlyer::SendEvent(eventName, {});
}

void AppsFlyerAnalyticsProvider::TrackIAP(const Purchasing::PurchaseEventArgs& purchase) {
  const Purchasing::Product& product = purchase.purchasedProduct;
  std::string price = kiln::Invariant::FormatDouble(product.metadata.localizedPrice);
  if (!product.hasReceipt || product.receipt.empty()) return;
  AppMetricaAnalyticsProvider::PayloadAndroid payload;
  if (!AppMetricaAnalyticsProvider::ReadReceipt(product.receipt, payload)) return;
  // The controller instance must exist by now, since it supplies the listener that takes the
  // answer.
  AppsFlyerSDK::AppsFlyer::ValidateAndSendInAppPurchase(
      AnalyticsServicesSettings::Instance().PurchaseValidationPublicKey, payload.signature, payload.json, price,
      product.metadata.isoCurrencyCode, nullptr, AnalyticsController::Instance()->ValidateReceiptListener());
}

}  // namespace Corvane::Modules::Analytics
