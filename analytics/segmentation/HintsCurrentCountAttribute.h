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
  static constexpr const char* Lightnings = "Lightnings";
  static constexpr const char* Wands = "Wands";
  static constexpr const char* Rockets = "Rockets";

  explicit HintsCurrentCountAttribute(const std::string& name) : GroupAttribute(name) {
    this->Combine(Lightnings, std::make_unique<Attributes::IntegerAttribute>(Lightnings));
    this->Combine(Wands, std::make_unique<Attributes::IntegerAttribute>(Wands));
    this->Combine(Rockets, std::make_unique<Attributes::IntegerAttribute>(Rockets));
  }

  int GetValue() override { return static_cast<int>(ChildValue(Lightnings) + ChildValue(Wands) + ChildValue(Rockets)); }
};

}  // namespace Corvane::Modules::Segmentation
