/*
 * Groups six per-day purchase series under one attribute name and reads as a single number, the
 * total revenue. The constructor fixes the set of children, and recording is left to the children
 * themselves.
 */
#pragma once
// Purchases of every bundle. kConversion: count = offer activations, sum = purchases.
// Its own value: Sum of Revenue. Series children count active days (no empty days filled).
#include <memory>
#include <string>

#include "analytics/attribution/AttributeGroup.h"
#include "analytics/attribution/CompositeDateAttributeArray.h"
#include "analytics/attribution/DoubleDateAttributeArray.h"
#include "analytics/attribution/IntegerDateAttributeArray.h"

namespace Corvane::Modules::Segmentation {

namespace Attributes = Quorvex::UserAttribution::Attributes;

class IapAttribute : public Attributes::GroupAttribute<IapAttribute, double> {
 public:
  static constexpr const char* Revenue = "Revenue";
  static constexpr const char* kBuys = "Buys";
  static constexpr const char* Shows = "Shows";
  static constexpr const char* kMinimum = "Minimum";
  static constexpr const char* kMaximum = "Maximum";
  static constexpr const char* kConversion = "Conversion";

  // Each constant serves both as the key in the group and as the series' own name, so the two stay
  // equal. The unique_ptr hands the child over to the group.
  explicit IapAttribute(const std::string& name) : GroupAttribute(name) {
    this->Combine(Revenue, std::make_unique<Attributes::DoubleDateAttributeArray>(Revenue));
    this->Combine(kBuys, std::make_unique<Attributes::IntegerDateAttributeArray>(kBuys));
    this->Combine(Shows, std::make_unique<Attributes::IntegerDateAttributeArray>(Shows));
    this->Combine(kMinimum, std::make_unique<Attributes::DoubleDateAttributeArray>(kMinimum));
    this->Combine(kMaximum, std::make_unique<Attributes::DoubleDateAttributeArray>(kMaximum));
    // A composite series because conversion needs two numbers: twenty activations and three
    // purchases make count 20 and sum 3.
    this->Combine(kConversion, std::make_unique<Attributes::CompositeDateAttributeArray>(kConversion));
  }

  // The other five children do not enter: revenue of 4.99 and 9.99 gives 14.98, whatever the buys
  // or shows.
  double GetValue() override { return ChildSum(Revenue); }
};

}  // namespace Corvane::Modules::Segmentation
