#pragma once
// Survey ads of the extra dialog that ended in Success.
// Its own value: Sum of kExtraDialog. Series children count active days (no empty days filled).
#include <memory>
#include <string>

#include "analytics/attribution/AttributeGroup.h"
#include "analytics/attribution/IntegerDateAttributeArray.h"

namespace Corvane::Modules::Segmentation {

namespace Attributes = Quorvex::UserAttribution::Attributes;

class SurveyAdsAttribute : public Attributes::GroupAttribute<SurveyAdsAttribute, double> {
 public:
  static constexpr const char* kExtraDialog = "ExtraDialog";

  explicit SurveyAdsAttribute(const std::string& name) : GroupAttribute(name) {
    this->Combine(kExtraDialog, std::make_unique<Attributes::IntegerDateAttributeArray>(kExtraDialog));
  }

  double GetValue() override { return ChildSum(kExtraDialog); }
};

}  // namespace Corvane::Modules::Segmentation
