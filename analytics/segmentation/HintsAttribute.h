#pragma once
// Hints used per day, by hint.
// Its own value: the three Sums added, rounded to the nearest integer (halves to even). Series children count active days (no empty days filled).
#include <cmath>
#include <memory>
#include <string>

#include "analytics/attribution/AttributeGroup.h"
#include "analytics/attribution/IntegerDateAttributeArray.h"

namespace Corvane::Modules::Segmentation {

namespace Attributes = Quorvex::UserAttribution::Attributes;

class HintsAttribute : public Attributes::GroupAttribute<HintsAttribute, int> {
 public:
  static constexpr const char* kLightnings = "Lightnings";
  static constexpr const char* kWands = "Wands";
  static constexpr const char* kRockets = "Rockets";

  explicit HintsAttribute(const std::string& name) : GroupAttribute(name) {
    this->Combine(kLightnings, std::make_unique<Attributes::IntegerDateAttributeArray>(kLightnings));
    this->Combine(kWands, std::make_unique<Attributes::IntegerDateAttributeArray>(kWands));
    this->Combine(kRockets, std::make_unique<Attributes::IntegerDateAttributeArray>(kRockets));
  }

  int GetValue() override { return static_cast<int>(std::nearbyint(ChildSum(kLightnings) + ChildSum(kWands) + ChildSum(kRockets))); }
};

}  // namespace Corvane::Modules::Segmentation
