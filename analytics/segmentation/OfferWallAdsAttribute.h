#pragma once
// Offer-wall ads of the extra dialog that ended in Success.
// Its own value: Sum of ExtraDialog. Series children count active days (no empty days filled).
#include <memory>
#include <string>

#include "analytics/attribution/AttributeGroup.h"
#include "analytics/attribution/IntegerDateAttributeArray.h"

namespace Corvane::Modules::Segmentation {

namespace Attributes = Quorvex::UserAttribution::Attributes;

class OfferWallAdsAttribute : public Attributes::GroupAttribute<OfferWallAdsAttribute, double> {
 public:
  static constexpr const char* ExtraDialog = "ExtraDialog";

  explicit OfferWallAdsAttribute(const std::string& name) : GroupAttribute(name) {
    this->Combine(ExtraDialog, std::make_unique<Attributes::IntegerDateAttributeArray>(ExtraDialog));
  }

  double GetValue() override { return ChildSum(ExtraDialog); }
};

}  // namespace Corvane::Modules::Segmentation
