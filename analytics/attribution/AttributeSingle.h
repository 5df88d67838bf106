#pragma once
// An attribute holding one value of type T. Every statistic is the value itself
// (Count is the integer 1); each change writes the value through at once.
#include <string>

#include "analytics/attribution/AttributeBase.h"

namespace Quorvex::UserAttribution::Attributes {

template <class T>
class AttributeSingle : public AttributeBase {
 public:
  explicit AttributeSingle(const std::string& key, T initial = T{}) : AttributeBase(key), Value(std::move(initial)) {}

  T Value;

  void Initialize(Quorvex::DataServices::Interfaces::IDataService* service) override {
    AttributeBase::Initialize(service);
    Read();
  }
  void Combine(const std::string& key) override { Key = key + "." + Key; }
  virtual void SetValue(T value) {
    Value = std::move(value);
    Write();
  }
  T GetValue() const { return Value; }
  // The stored value, or the kind's default when there is none.
  virtual void Read() = 0;
  virtual void Write() = 0;

  AttributeValue Get() override { return Value; }
  AttributeValue Min() override { return Value; }
  AttributeValue Max() override { return Value; }
  AttributeValue Avg() override { return Value; }
  AttributeValue Sum() override { return Value; }
  AttributeValue Count() override { return 1; }

 protected:
  LookupKind Lookup() const override { return LookupKind::Single; }
};

}  // namespace Quorvex::UserAttribution::Attributes
