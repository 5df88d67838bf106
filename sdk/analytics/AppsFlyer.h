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

namespace AppsFlyerSDK {

class IAppsFlyerValidateReceipt {
 public:
  virtual ~IAppsFlyerValidateReceipt() = default;
  virtual void DidFinishValidateReceipt(const std::string& result) = 0;
  virtual void DidFinishValidateReceiptWithError(const std::string& error) = 0;
};

class AppsFlyer {
 public:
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

}  // namespace AppsFlyerSDK
