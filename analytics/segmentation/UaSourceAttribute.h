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
  static constexpr const char* Campain = "Campain";
  static constexpr const char* Network = "Network";

  explicit UaSourceAttribute(const std::string& name) : GroupAttribute(name) {
    this->Combine(Campain, std::make_unique<Attributes::StringAttribute>(Campain));
    this->Combine(Network, std::make_unique<Attributes::StringAttribute>(Network));
  }

  std::string GetValue() override { return {}; }
};

}  // namespace Corvane::Modules::Segmentation
