#pragma once
// Where the install came from, as the attribution service reports it.
// Its own value: always the empty text. Series children count active days (no empty days filled).
#include <memory>
#include <string>

#include "analytics/attribution/AttributeGroup.h"
#include "analytics/attribution/StringAttribute.h"

namespace Corvane::Modules::Segmentation {

namespace Attributes = Quorvex::UserAttribution::Attributes;

class UaSourceAttribute : public Attributes::GroupAttribute<UaSourceAttribute, std::string> {
 public:
  static constexpr const char* kCampain = "Campain";
  static constexpr const char* kNetwork = "Network";

  explicit UaSourceAttribute(const std::string& name) : GroupAttribute(name) {
    this->Combine(kCampain, std::make_unique<Attributes::StringAttribute>(kCampain));
    this->Combine(kNetwork, std::make_unique<Attributes::StringAttribute>(kNetwork));
  }

  std::string GetValue() override { return {}; }
};

}  // namespace Corvane::Modules::Segmentation
