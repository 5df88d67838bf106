#include "sdk/analytics/AppsFlyer.h"

#include "engine/Dispatcher.h"
#include "sdk/EngineBinding.h"
#include "sdk/analytics/AnalyticsJournal.h"

namespace AppsFlyerSDK {

using LocalAnalytics::AnalyticsJournal;

namespace {
struct State {
  size_t lastPublicKeyLength = 0;
};
State& CurrentState() {
  auto& slot = LocalSdk::EngineBinding<State>::Current();
  if (!slot) slot = std::make_shared<State>();
  return *slot;
}
}  // namespace

void AppsFlyer::SendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
  kiln::Json params = kiln::Json::object();
  for (const auto& [key, value] : values) params[key] = value;
  AnalyticsJournal::Current().Record(AnalyticsJournal::kAppsFlyer, "SendEvent", name, std::move(params));
}

void AppsFlyer::ValidateAndSendInAppPurchase(const std::string& publicKey, const std::string& signature,
                                             const std::string& purchaseData, const std::string& price,
                                             const std::string& currency,
                                             const std::map<std::string, std::string>* additionalParameters,
                                             std::weak_ptr<IAppsFlyerValidateReceipt> callback) {
  CurrentState().lastPublicKeyLength = publicKey.size();
  kiln::Json params = {{"signature", signature}, {"purchase_data", purchaseData}, {"price", price}, {"currency", currency}};
  kiln::Json additional = kiln::Json(nullptr);
  if (additionalParameters) {
    additional = kiln::Json::object();
    for (const auto& [key, value] : *additionalParameters) additional[key] = value;
  }
  params["additional_parameters"] = std::move(additional);
  AnalyticsJournal::Current().Record(AnalyticsJournal::kAppsFlyer, "ValidateAndSendInAppPurchase", "", std::move(params));
  bool valid = !publicKey.empty() && !signature.empty() && !purchaseData.empty();
  kiln::Dispatcher::EnqueueOnMain([callback, valid] {
    auto target = callback.lock();
    if (!target) return;
    if (valid)
      target->DidFinishValidateReceipt("validated");
    else
      target->DidFinishValidateReceiptWithError("the purchase could not be validated");
  });
}

size_t AppsFlyer::LastPublicKeyLength() { return CurrentState().lastPublicKeyLength; }

}  // namespace AppsFlyerSDK
