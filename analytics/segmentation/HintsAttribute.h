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
  static constexpr const char* Lightnings = "Lightnings";
  static constexpr const char* Wands = "Wands";
  static constexpr const char* Rockets = "Rockets";

  explicit HintsAttribute(const std::string& name) : GroupAttribute(name) {
    this->Combine(Lightnings, std::make_unique<Attributes::IntegerDateAttributeArray>(Lightnings));
    this->Combine(Wands, std::make_unique<Attributes::IntegerDateAttributeArray>(Wands));
    this->Combine(Rockets, std::make_unique<Attributes::IntegerDateAttributeArray>(Rockets));
  }

  int GetValue() override { return static_cast<int>(std::nearbyint(ChildSum(Lightnings) + ChildSum(Wands) + ChildSum(Rockets))); }
};

}  // namespace Corvane::Modules::Segmentation
