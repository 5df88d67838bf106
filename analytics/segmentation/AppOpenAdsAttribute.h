#pragma once
// App-open ads that ended in Success, at a start and at a resume.
// Its own value: Sum of Start + Sum of Resume. Series children count active days (no empty days filled).
#include <memory>
#include <string>

#include "analytics/attribution/AttributeGroup.h"
#include "analytics/attribution/IntegerDateAttributeArray.h"

namespace Corvane::Modules::Segmentation {

namespace Attributes = Quorvex::UserAttribution::Attributes;

class AppOpenAdsAttribute : public Attributes::GroupAttribute<AppOpenAdsAttribute, double> {
 public:
  static constexpr const char* Start = "Start";
  static constexpr const char* Resume = "Resume";

  explicit AppOpenAdsAttribute(const std::string& name) : GroupAttribute(name) {
    this->Combine(Start, std::make_unique<Attributes::IntegerDateAttributeArray>(Start));
    this->Combine(Resume, std::make_unique<Attributes::IntegerDateAttributeArray>(Resume));
  }

  double GetValue() override { return ChildSum(Start) + ChildSum(Resume); }
};

}  // namespace Corvane::Modules::Segmentation
