/*
 * Splits the analytics contract in two: a pure interface that callers use, and a base class that
 * answers each operation with an empty body. A concrete provider derives from the base and
 * overrides what its service can take, so an operation it leaves out is silently ignored. An
 * operation added to the interface needs an empty body in the base as well, or providers that do
 * not override it become abstract.
 */
#pragma once
// What every analytics report goes through: the aggregator and the four service
// providers implement these 17 operations. A parameter dictionary is a JSON object
// whose values are texts, 32-bit integers, booleans, arrays of texts or nested
// dictionaries of the same form, in the order the caller added them.
#include <string>

#include "engine/Json.h"
#include "sdk/billing/PurchaseEventArgs.h"

namespace Corvane::Modules::Analytics {

class IAnalyticsProvider {
 public:
  // Virtual so that a provider can be deleted through a pointer to this interface.
  virtual ~IAnalyticsProvider() = default;

  virtual void Initialize() = 0;
  virtual void TrackEvent(const std::string& eventName) = 0;
  virtual void TrackEvent(const std::string& eventName, const std::string& parameterName, int value) = 0;
  // The suffix matters for a literal: 1.5f picks this overload, while a plain 1.5 is a double and
  // is ambiguous between int and float.
  virtual void TrackEvent(const std::string& eventName, const std::string& parameterName, float value) = 0;
  virtual void TrackEvent(const std::string& eventName, const std::string& parameterName,
                          const std::string& value) = 0;
  virtual void TrackEvent(const std::string& eventName, const kiln::Json& parameters) = 0;
  virtual void TrackValueEvent(const std::string& eventName, double value) = 0;
  virtual void TrackCurrencyValueEvent(const std::string& eventName, double value, const std::string& currency) = 0;
  // Pass a std::string for the value: a bare literal such as "gold" is a pointer, and overload
  // resolution would pick the bool form and report true.
  virtual void TrackProperty(const std::string& propertyName, const std::string& value) = 0;
  virtual void TrackProperty(const std::string& propertyName, int value) = 0;
  virtual void TrackProperty(const std::string& propertyName, bool value) = 0;
  virtual void TrackPropertyCounter(const std::string& propertyName, int delta) = 0;
  virtual void TrackProgressionStart(const std::string& locale, int levelId) = 0;
  virtual void TrackProgressionComplete(const std::string& locale, int levelId) = 0;
  // The purchase is passed whole because a provider may need several parts of it; the AppsFlyer
  // one reads the receipt, the price and the currency code.
  virtual void TrackIAP(const Purchasing::PurchaseEventArgs& purchase) = 0;
  virtual void TrackResourceSource(const std::string& resourceName, int amount, const std::string& itemType,
                                   const std::string& itemId) = 0;
  virtual void TrackResourceSink(const std::string& resourceName, int amount, const std::string& itemType,
                                 const std::string& itemId) = 0;
};

// A provider that ignores every operation; the services override what they send.
class AnalyticsProviderBase : public IAnalyticsProvider {
 public:
  void Initialize() override {}
  // A class that overrides just some of these overloads hides the others from calls made through
  // its own type; calls through the interface still find them.
  void TrackEvent(const std::string&) override {}
  void TrackEvent(const std::string&, const std::string&, int) override {}
  void TrackEvent(const std::string&, const std::string&, float) override {}
  void TrackEvent(const std::string&, const std::string&, const std::string&) override {}
  void TrackEvent(const std::string&, const kiln::Json&) override {}
  void TrackValueEvent(const std::string&, double) override {}
  void TrackCurrencyValueEvent(const std::string&, double, const std::string&) override {}
  void TrackProperty(const std::string&, const std::string&) override {}
  void TrackProperty(const std::string&, int) override {}
  void TrackProperty(const std::string&, bool) override {}
  void TrackPropertyCounter(const std::string&, int) override {}
  void TrackProgressionStart(const std::string&, int) override {}
  void TrackProgressionComplete(const std::string&, int) override {}
  // The Facebook and Firebase providers keep this empty body, so purchases do not reach those
  // services through this operation.
  void TrackIAP(const Purchasing::PurchaseEventArgs&) override {}
  void TrackResourceSource(const std::string&, int, const std::string&, const std::string&) override {}
  void TrackResourceSink(const std::string&, int, const std::string&, const std::string&) override {}
};

}  // namespace Corvane::Modules::Analytics
