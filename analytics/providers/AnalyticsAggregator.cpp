/*
 * Repeats each analytics call on the registered providers, one after another. The constructors
 * fill the list, and the tracking methods wrap their arguments in a small function that FanOut
 * runs once per entry. What a provider throws ends in the log, so callers learn nothing of a
 * failure from the call itself. Nothing is queued or retried here.
 */
#include "analytics/providers/AnalyticsAggregator.h"

#include "analytics/providers/AppMetricaAnalyticsProvider.h"
#include "analytics/providers/AppsFlyerAnalyticsProvider.h"
#include "analytics/providers/FacebookAnalyticsProvider.h"
#include "analytics/providers/FirebaseAnalyticsProvider.h"
#include "engine/Log.h"
#include "online/social/FacebookHelper.h"

namespace Corvane::Modules::Analytics {

// Facebook availability is asked once, here; a later change of it does not alter this object's
// list.
AnalyticsAggregator::AnalyticsAggregator()
    : AnalyticsAggregator(Corvane::Modules::Social::FacebookHelper::IsFacebookAvailable()) {}

// The order of these lines is the order of both the calls and ProviderNames.
AnalyticsAggregator::AnalyticsAggregator(bool withFacebook) {
  analyticsProviders_.push_back({"Firebase", std::make_unique<FirebaseAnalyticsProvider>()});
  analyticsProviders_.push_back({"AppMetrica", std::make_unique<AppMetricaAnalyticsProvider>()});
  analyticsProviders_.push_back({"AppsFlyer", std::make_unique<AppsFlyerAnalyticsProvider>()});
  if (withFacebook) analyticsProviders_.push_back({"Facebook", std::make_unique<FacebookAnalyticsProvider>()});
}

std::vector<std::string> AnalyticsAggregator::ProviderNames() const {
  std::vector<std::string> names;
  for (const auto& e : analyticsProviders_) names.push_back(e.name);
  return names;
}

// The operation and subject serve the log texts alone. The call runs to its end before FanOut
// returns, which is why the functions passed in below may capture their arguments by reference.
template <class Call>
void AnalyticsAggregator::FanOut(const char* operation, const std::string& subject, Call call) {
  for (auto& entry : analyticsProviders_) {
    // The try sits inside the loop: if the second of four providers throws, the third and fourth
    // still run. The failed entry is not marked, so the next call reaches it again.
    try {
      call(*entry.provider);
    } catch (const std::exception& e) {
      kiln::Log::Error("[AnalyticsAggregator] " + entry.name + " failed on " + operation + " " + subject + ": " +
                       e.what());
    } catch (...) {
      // A thrown object that is not a std::exception offers no what() to read, so the log holds
      // just the names.
      kiln::Log::Error("[AnalyticsAggregator] " + entry.name + " failed on " + operation + " " + subject);
    }
  }
}

void AnalyticsAggregator::Initialize() {
  // A provider whose Initialize throws stays in the list and still receives later events.
  FanOut("Initialize", "", [](IAnalyticsProvider& p) { p.Initialize(); });
}
void AnalyticsAggregator::TrackEvent(const std::string& eventName) {
  FanOut("TrackEvent", eventName, [&](IAnalyticsProvider& p) { p.TrackEvent(eventName); });
}
void AnalyticsAggregator::TrackEvent(const std::string& eventName, const std::string& parameterName, int value) {
  FanOut("TrackEvent", eventName, [&](IAnalyticsProvider& p) { p.TrackEvent(eventName, parameterName, value); });
}
void AnalyticsAggregator::TrackEvent(const std::string& eventName, const std::string& parameterName, float value) {
  // The captured value keeps its type, so the provider's float overload is chosen, not the int or
  // text one.
  FanOut("TrackEvent", eventName, [&](IAnalyticsProvider& p) { p.TrackEvent(eventName, parameterName, value); });
}
void AnalyticsAggregator::TrackEvent(const std::string& eventName, const std::string& parameterName,
                                     const std::string& value) {
  FanOut("TrackEvent", eventName, [&](IAnalyticsProvider& p) { p.TrackEvent(eventName, parameterName, value); });
}
void AnalyticsAggregator::TrackEvent(const std::string& eventName, const kiln::Json& parameters) {
  // Providers get the same Json object by const reference, one after another; no copy is made
  // here.
  FanOut("TrackEvent", eventName, [&](IAnalyticsProvider& p) { p.TrackEvent(eventName, parameters); });
}
void AnalyticsAggregator::TrackValueEvent(const std::string& eventName, double value) {
  FanOut("TrackValueEvent", eventName, [&](IAnalyticsProvider& p) { p.TrackValueEvent(eventName, value); });
}
void AnalyticsAggregator::TrackCurrencyValueEvent(const std::string& eventName, double value,
                                                  const std::string& currency) {
  FanOut("TrackCurrencyValueEvent", eventName,
         [&](IAnalyticsProvider& p) { p.TrackCurrencyValueEvent(eventName, value, currency); });
}
void AnalyticsAggregator::TrackProperty(const std::string& propertyName, const std::string& value) {
  FanOut("TrackProperty", propertyName, [&](IAnalyticsProvider& p) { p.TrackProperty(propertyName, value); });
}
void AnalyticsAggregator::TrackProperty(const std::string& propertyName, int value) {
  FanOut("TrackProperty", propertyName, [&](IAnalyticsProvider& p) { p.TrackProperty(propertyName, value); });
}
void AnalyticsAggregator::TrackProperty(const std::string& propertyName, bool value) {
  FanOut("TrackProperty", propertyName, [&](IAnalyticsProvider& p) { p.TrackProperty(propertyName, value); });
}
void AnalyticsAggregator::TrackPropertyCounter(const std::string& propertyName, int delta) {
  FanOut("TrackPropertyCounter", propertyName,
         [&](IAnalyticsProvider& p) { p.TrackPropertyCounter(propertyName, delta); });
}
void AnalyticsAggregator::TrackProgressionStart(const std::string& locale, int levelId) {
  // The locale is the log subject; the level id goes to the providers only.
  FanOut("TrackProgressionStart", locale, [&](IAnalyticsProvider& p) { p.TrackProgressionStart(locale, levelId); });
}
void AnalyticsAggregator::TrackProgressionComplete(const std::string& locale, int levelId) {
  FanOut("TrackProgressionComplete", locale,
         [&](IAnalyticsProvider& p) { p.TrackProgressionComplete(locale, levelId); });
}
void AnalyticsAggregator::TrackIAP(const Purchasing::PurchaseEventArgs& purchase) {
  // A failure is logged under the product's definition id, without price or receipt. The id is
  // read before the loop, outside the try.
  FanOut("TrackIAP", purchase.purchasedProduct.definitionId, [&](IAnalyticsProvider& p) { p.TrackIAP(purchase); });
}
void AnalyticsAggregator::TrackResourceSource(const std::string& resourceName, int amount, const std::string& itemType,
                                              const std::string& itemId) {
  FanOut("TrackResourceSource", resourceName,
         [&](IAnalyticsProvider& p) { p.TrackResourceSource(resourceName, amount, itemType, itemId); });
}
void AnalyticsAggregator::TrackResourceSink(const std::string& resourceName, int amount, const std::string& itemType,
                                            const std::string& itemId) {
  // Differs from TrackResourceSource only in the provider method called; the amount is passed on
  // with the sign it came with.
  FanOut("TrackResourceSink", resourceName,
         [&](IAnalyticsProvider& p) { p.TrackResourceSink(resourceName, amount, itemType, itemId); });
}

}  // namespace Corvane::Modules::Analytics
