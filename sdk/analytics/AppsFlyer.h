#pragma once
// The AppsFlyer attribution SDK as the game calls it: named events with a map of
// values, and purchase validation. Run locally: every call is recorded in the
// AnalyticsJournal under "appsflyer"; the store's public key handed to a validation
// is never recorded. A validation answers its callback object on the main thread
// through the dispatcher, in a later frame: success when the key, the signature and
// the purchase data are all given, else an error.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Json.h"

namespace AppsFlyerSDK {

class IAppsFlyerValidateReceipt {
 public:
  virtual ~IAppsFlyerValidateReceipt() = default;
  virtual void DidFinishValidateReceipt(const std::string& result) = 0;
  virtual void DidFinishValidateReceiptWithError(const std::string& error) = 0;
};

// The attribution SDK's conversion listener, called on the main thread.
class IAppsFlyerConversionData {
 public:
  virtual ~IAppsFlyerConversionData() = default;
  virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
  virtual void onConversionDataFail(const std::string& error) = 0;
  virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
  virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

class AppsFlyer {
 public:
  // Sets the SDK up with the developer key (never recorded: only its length is kept),
  // the app id and the conversion listener (not owned; null for none). Run locally
  // the install is organic: the listener is never called.
  static void initSDK(const std::string& devKey, const std::string& appId, IAppsFlyerConversionData* callbackObject);
  // The host is configuration like the key: kept, never recorded.
  static void setHost(const std::string& hostPrefix, const std::string& hostName);
  static void startSDK();
  static bool IsStarted();
  static size_t DevKeyLength();
  static std::string Host();
  // The SDK's own log, under a tag.
  static void AFLog(const std::string& tag, const std::string& text);
  // The conversion data's JSON object as key -> value; throws std::invalid_argument
  // for text that is not a JSON object.
  static std::map<std::string, kiln::Json> CallbackStringToDictionary(const std::string& text);
  static void SendEvent(const std::string& name, const std::map<std::string, std::string>& values);
  // The callback is held weakly: one that is gone by the answer gets nothing.
  static void ValidateAndSendInAppPurchase(const std::string& publicKey, const std::string& signature,
                                           const std::string& purchaseData, const std::string& price,
                                           const std::string& currency,
                                           const std::map<std::string, std::string>* additionalParameters,
                                           std::weak_ptr<IAppsFlyerValidateReceipt> callback);
  // The length of the key the last validation was given (0 before any); the key
  // itself is kept nowhere.
  static size_t LastPublicKeyLength();
};

// The SDK's ad-revenue module.
class AppsFlyerAdRevenue {
 public:
  enum class MediationNetwork { GoogleAdMob = 1, IronSource = 2, ApplovinMax = 3 };
  static void start();
  static bool IsStarted();
  // Recorded as "logAdRevenue" with the network, the mediation, the revenue, the
  // currency and the additional parameters in the order given.
  static void logAdRevenue(const std::string& monetizationNetwork, MediationNetwork mediationNetwork,
                           double eventRevenue, const std::string& revenueCurrency,
                           const std::vector<std::pair<std::string, std::string>>& additionalParameters);
};

}  // namespace AppsFlyerSDK
