#pragma once
// Ad revenue per day in US dollars, by ad type.
// Its own value: sum of the four Sums. Series children count active days (no empty days filled).
#include <memory>
#include <string>

#include "analytics/attribution/AttributeGroup.h"
#include "analytics/attribution/DoubleDateAttributeArray.h"

namespace Corvane::Modules::Segmentation {

namespace Attributes = Quorvex::UserAttribution::Attributes;

class AdRevenueAttribute : public Attributes::GroupAttribute<AdRevenueAttribute, double> {
 public:
  static constexpr const char* Interstitial = "Interstitial";
  static constexpr const char* Banner = "Banner";
  static constexpr const char* Rewarded = "Rewarded";
  static constexpr const char* kAppOpen = "AppOpen";

  explicit AdRevenueAttribute(const std::string& name) : GroupAttribute(name) {
    this->Combine(Interstitial, std::make_unique<Attributes::DoubleDateAttributeArray>(Interstitial));
    this->Combine(Banner, std::make_unique<Attributes::DoubleDateAttributeArray>(Banner));
    this->Combine(Rewarded, std::make_unique<Attributes::DoubleDateAttributeArray>(Rewarded));
    this->Combine(kAppOpen, std::make_unique<Attributes::DoubleDateAttributeArray>(kAppOpen));
  }

  double GetValue() override { return ChildSum(Interstitial) + ChildSum(Banner) + ChildSum(Rewarded) + ChildSum(kAppOpen); }
};

}  // namespace Corvane::Modules::Segmentation
