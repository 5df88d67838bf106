#pragma once
// The hints owned, by hint.
// Its own value: the three counts added. Series children count active days (no empty days filled).
#include <memory>
#include <string>

#include "analytics/attribution/AttributeGroup.h"
#include "analytics/attribution/IntegerAttribute.h"

namespace Corvane::Modules::Segmentation {

namespace Attributes = Quorvex::UserAttribution::Attributes;

class HintsCurrentCountAttribute : public Attributes::GroupAttribute<HintsCurrentCountAttribute, int> {
 public:
  static constexpr const char* kLightnings = "Lightnings";
  static constexpr const char* kWands = "Wands";
  static constexpr const char* kRockets = "Rockets";

  explicit HintsCurrentCountAttribute(const std::string& name) : GroupAttribute(name) {
    this->Combine(kLightnings, std::make_unique<Attributes::IntegerAttribute>(kLightnings));
    this->Combine(kWands, std::make_unique<Attributes::IntegerAttribute>(kWands));
    this->Combine(kRockets, std::make_unique<Attributes::IntegerAttribute>(kRockets));
  }

  int GetValue() override { return static_cast<int>(ChildValue(kLightnings) + ChildValue(kWands) + ChildValue(kRockets)); }
};

}  // namespace Corvane::Modules::Segmentation
