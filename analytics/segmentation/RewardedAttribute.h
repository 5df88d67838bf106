/*
 * Builds a group out of seven date series, one per placement, and folds them into a single number
 * when it is read. The constructor hands the series to the group under the constants, and GetValue
 * asks for sums under the same constants, so both must name the same children. This class keeps no
 * total of its own.
 */
#pragma once
// A group of the rewarded ads that ended in Success, per rewarded placement.
// Its own value: sum of the seven children's Sums. Series children count active days (no empty days filled).
#include <memory>
#include <string>

#include "analytics/attribution/AttributeGroup.h"
#include "analytics/attribution/IntegerDateAttributeArray.h"

namespace Corvane::Modules::Segmentation {

namespace Attributes = Quorvex::UserAttribution::Attributes;

class RewardedAttribute : public Attributes::GroupAttribute<RewardedAttribute, double> {
 public:
  // These constants serve twice, as the child's key in the group and as the name given to its
  // series.
  static constexpr const char* kDidera = "Didera";
  static constexpr const char* DailyBonus = "DailyBonus";
  static constexpr const char* kStarBoxEvent = "StarBoxEvent";
  static constexpr const char* ExtraCoinsOffer = "ExtraCoinsOffer";
  static constexpr const char* ExtraWords = "ExtraWords";
  static constexpr const char* kGameScreenCoins = "GameScreenCoins";
  static constexpr const char* Shop = "Shop";

  explicit RewardedAttribute(const std::string& name) : GroupAttribute(name) {
    this->Combine(kDidera, std::make_unique<Attributes::IntegerDateAttributeArray>(kDidera));
    this->Combine(DailyBonus, std::make_unique<Attributes::IntegerDateAttributeArray>(DailyBonus));
    this->Combine(kStarBoxEvent, std::make_unique<Attributes::IntegerDateAttributeArray>(kStarBoxEvent));
    this->Combine(ExtraCoinsOffer, std::make_unique<Attributes::IntegerDateAttributeArray>(ExtraCoinsOffer));
    this->Combine(ExtraWords, std::make_unique<Attributes::IntegerDateAttributeArray>(ExtraWords));
    this->Combine(kGameScreenCoins, std::make_unique<Attributes::IntegerDateAttributeArray>(kGameScreenCoins));
    this->Combine(Shop, std::make_unique<Attributes::IntegerDateAttributeArray>(Shop));
  }

  // With sums of 2 for Shop, 3 for DailyBonus and 0 elsewhere this gives 5. A new placement needs
  // its own term here as well as a Combine call, or its series exists without counting.
  double GetValue() override { return ChildSum(kDidera) + ChildSum(DailyBonus) + ChildSum(kStarBoxEvent) + ChildSum(ExtraCoinsOffer) + ChildSum(ExtraWords) + ChildSum(kGameScreenCoins) + ChildSum(Shop); }
};

}  // namespace Corvane::Modules::Segmentation
