#pragma once
// Purchases of every bundle. Conversion: count = offer activations, sum = purchases.
// Its own value: Sum of Revenue. Series children count active days (no empty days filled).
#include <memory>
#include <string>

#include "analytics/attribution/AttributeGroup.h"
#include "analytics/attribution/CompositeDateAttributeArray.h"
#include "analytics/attribution/DoubleDateAttributeArray.h"
#include "analytics/attribution/IntegerDateAttributeArray.h"

namespace Corvane::Modules::Segmentation {

namespace Attributes = Quorvex::UserAttribution::Attributes;

class IapAttribute : public Attributes::GroupAttribute<IapAttribute, double> {
 public:
  static constexpr const char* Revenue = "Revenue";
  static constexpr const char* Buys = "Buys";
  static constexpr const char* Shows = "Shows";
  static constexpr const char* Minimum = "Minimum";
  static constexpr const char* Maximum = "Maximum";
  static constexpr const char* Conversion = "Conversion";

  explicit IapAttribute(const std::string& name) : GroupAttribute(name) {
    this->Combine(Revenue, std::make_unique<Attributes::DoubleDateAttributeArray>(Revenue));
    this->Combine(Buys, std::make_unique<Attributes::IntegerDateAttributeArray>(Buys));
    this->Combine(Shows, std::make_unique<Attributes::IntegerDateAttributeArray>(Shows));
    this->Combine(Minimum, std::make_unique<Attributes::DoubleDateAttributeArray>(Minimum));
    this->Combine(Maximum, std::make_unique<Attributes::DoubleDateAttributeArray>(Maximum));
    this->Combine(Conversion, std::make_unique<Attributes::CompositeDateAttributeArray>(Conversion));
  }

  double GetValue() override { return ChildSum(Revenue); }
};

}  // namespace Corvane::Modules::Segmentation
