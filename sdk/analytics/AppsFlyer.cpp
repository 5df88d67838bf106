/*
 * Stands in for the attribution SDK: events, purchase validations and ad revenue become journal
 * records, while setup details stay in a State held per engine. The State keeps the lengths of the
 * two keys instead of their text, along with the host and the started flags, and the static
 * getters read it back. The started flags are for reading: sending an event or logging revenue
 * does not check them. A validation is recorded at once and answered later through the dispatcher.
 */
#include "sdk/analytics/AppsFlyer.h"

#include "engine/Dispatcher.h"
#include "engine/Log.h"
#include "sdk/EngineBinding.h"
#include "sdk/analytics/AnalyticsJournal.h"

namespace AppsFlyerSDK {

using LocalAnalytics::AnalyticsJournal;

namespace {
// One per engine, made on first use; the lengths let a caller check that a key was passed without
// the key being stored.
struct State {
  size_t lastPublicKeyLength = 0;
  size_t devKeyLength = 0;
  bool started = false;
  bool adRevenueStarted = false;
  std::string host;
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
  // A null map is recorded as null and an empty one as {}, so the journal tells "not given" from
  // "given but empty".
  kiln::Json additional = kiln::Json(nullptr);
  if (additionalParameters) {
    additional = kiln::Json::object();
    for (const auto& [key, value] : *additionalParameters) additional[key] = value;
  }
  params["additional_parameters"] = std::move(additional);
  AnalyticsJournal::Current().Record(AnalyticsJournal::kAppsFlyer, "ValidateAndSendInAppPurchase", "", std::move(params));
  // Checks presence alone: price, currency and the additional parameters do not affect the result.
  // It is worked out before queueing, so the lambda carries one bool and not the key or the
  // purchase data.
  bool valid = !publicKey.empty() && !signature.empty() && !purchaseData.empty();
  kiln::Dispatcher::EnqueueOnMain([callback, valid] {
    // Locking holds the target alive for the length of the answer; if its owner has already
    // released it, the answer is dropped.
    auto target = callback.lock();
    if (!target) return;
    if (valid)
      target->DidFinishValidateReceipt("validated");
    else
      target->DidFinishValidateReceiptWithError("the purchase could not be validated");
  });
}

size_t AppsFlyer::LastPublicKeyLength() { return CurrentState().lastPublicKeyLength; }

void AppsFlyer::initSDK(const std::string& devKey, const std::string& appId, IAppsFlyerConversionData*) {
  CurrentState().devKeyLength = devKey.size();
  AnalyticsJournal::Current().Record(AnalyticsJournal::kAppsFlyer, "initSDK", "", {{"app_id", appId}});
}

void AppsFlyer::setHost(const std::string& hostPrefix, const std::string& hostName) {
  // Prefix "a" with name "b" gives "a.b"; an empty prefix gives "b", without a leading dot.
  CurrentState().host = hostPrefix.empty() ? hostName : hostPrefix + "." + hostName;
}

std::string AppsFlyer::Host() { return CurrentState().host; }

void AppsFlyer::startSDK() {
  CurrentState().started = true;
  AnalyticsJournal::Current().Record(AnalyticsJournal::kAppsFlyer, "startSDK", "", kiln::Json::object());
}

bool AppsFlyer::IsStarted() { return CurrentState().started; }
size_t AppsFlyer::DevKeyLength() { return CurrentState().devKeyLength; }

// Goes to the engine log and leaves no journal record.
void AppsFlyer::AFLog(const std::string& tag, const std::string& text) {
  kiln::Log::Info("[AppsFlyer] " + tag + ": " + text);
}

std::map<std::string, kiln::Json> AppsFlyer::CallbackStringToDictionary(const std::string& text) {
  kiln::Json parsed = kiln::ParseJsonOrThrow(text);
  // Text such as [1,2] parses as JSON but has no keys to map, so it is refused here.
  if (!parsed.is_object()) throw std::invalid_argument("the conversion data is not an object");
  std::map<std::string, kiln::Json> values;
  // Just the top level is split up: {"a":{"b":1}} gives one entry, "a", whose value is still an
  // object.
  for (auto it = parsed.begin(); it != parsed.end(); ++it) values[it.key()] = it.value();
  return values;
}

// A flag of its own, separate from the one startSDK sets; neither start implies the other.
void AppsFlyerAdRevenue::start() { CurrentState().adRevenueStarted = true; }
bool AppsFlyerAdRevenue::IsStarted() { return CurrentState().adRevenueStarted; }

void AppsFlyerAdRevenue::logAdRevenue(const std::string& monetizationNetwork, MediationNetwork mediationNetwork,
                                      double eventRevenue, const std::string& revenueCurrency,
                                      const std::vector<std::pair<std::string, std::string>>& additionalParameters) {
  kiln::Json additional = kiln::Json::object();
  // The pairs become object keys, so when a key is repeated the last value stays.
  for (const auto& [key, value] : additionalParameters) additional[key] = value;
  // The mediation network is stored as its enum number, for example 3 for ApplovinMax, so
  // renumbering the enum would change what the records mean.
  AnalyticsJournal::Current().Record(AnalyticsJournal::kAppsFlyer, "logAdRevenue", monetizationNetwork,
                                     {{"mediation", static_cast<int>(mediationNetwork)},
                                      {"revenue", eventRevenue},
                                      {"currency", revenueCurrency},
                                      {"additional", std::move(additional)}});
}

}  // namespace AppsFlyerSDK
