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
  static constexpr const char* Didera = "Didera";
  static constexpr const char* DailyBonus = "DailyBonus";
  static constexpr const char* StarBoxEvent = "StarBoxEvent";
  static constexpr const char* ExtraCoinsOffer = "ExtraCoinsOffer";
  static constexpr const char* ExtraWords = "ExtraWords";
  static constexpr const char* GameScreenCoins = "GameScreenCoins";
  static constexpr const char* Shop = "Shop";

  explicit RewardedAttribute(const std::string& name) : GroupAttribute(name) {
    this->Combine(Didera, std::make_unique<Attributes::IntegerDateAttributeArray>(Didera));
    this->Combine(DailyBonus, std::make_unique<Attributes::IntegerDateAttributeArray>(DailyBonus));
    this->Combine(StarBoxEvent, std::make_unique<Attributes::IntegerDateAttributeArray>(StarBoxEvent));
    this->Combine(ExtraCoinsOffer, std::make_unique<Attributes::IntegerDateAttributeArray>(ExtraCoinsOffer));
    this->Combine(ExtraWords, std::make_unique<Attributes::IntegerDateAttributeArray>(ExtraWords));
    this->Combine(GameScreenCoins, std::make_unique<Attributes::IntegerDateAttributeArray>(GameScreenCoins));
    this->Combine(Shop, std::make_unique<Attributes::IntegerDateAttributeArray>(Shop));
  }

  double GetValue() override { return ChildSum(Didera) + ChildSum(DailyBonus) + ChildSum(StarBoxEvent) + ChildSum(ExtraCoinsOffer) + ChildSum(ExtraWords) + ChildSum(GameScreenCoins) + ChildSum(Shop); }
};

}  // namespace Corvane::Modules::Segmentation
