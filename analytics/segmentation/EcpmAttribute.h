#pragma once
// Paid impressions per day by ad type: count +1 and sum + revenue x 1000 each.
// Its own value: sum of the four Sums. Series children count active days (no empty days filled).
#include <memory>
#include <string>

#include "analytics/attribution/AttributeGroup.h"
#include "analytics/attribution/CompositeDateAttributeArray.h"

namespace Corvane::Modules::Segmentation {

namespace Attributes = Quorvex::UserAttribution::Attributes;

class EcpmAttribute : public Attributes::GroupAttribute<EcpmAttribute, double> {
 public:
  static constexpr const char* Interstitial = "Interstitial";
  static constexpr const char* Banner = "Banner";
  static constexpr const char* Rewarded = "Rewarded";
  static constexpr const char* kAppOpen = "AppOpen";

  explicit EcpmAttribute(const std::string& name) : GroupAttribute(name) {
    this->Combine(Interstitial, std::make_unique<Attributes::CompositeDateAttributeArray>(Interstitial));
    this->Combine(Banner, std::make_unique<Attributes::CompositeDateAttributeArray>(Banner));
    this->Combine(Rewarded, std::make_unique<Attributes::CompositeDateAttributeArray>(Rewarded));
    this->Combine(kAppOpen, std::make_unique<Attributes::CompositeDateAttributeArray>(kAppOpen));
  }

  double GetValue() override { return ChildSum(Interstitial) + ChildSum(Banner) + ChildSum(Rewarded) + ChildSum(kAppOpen); }
};

}  // namespace Corvane::Modules::Segmentation
