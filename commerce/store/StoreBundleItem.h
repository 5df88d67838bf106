#pragma once
// A purchasable or ad-paid bundle.
//
// Least form: the fields the game flow touches (id, the rewarded payment, the
// containers); the prices and view texts come with the shop.
#include <string>
#include <vector>

#include "engine/Json.h"

namespace Corvane::Modules::Shop {

struct StoreRewardedPayment {
  int RewardedCount = 0;
};
KILN_FIELDS(StoreRewardedPayment, RewardedCount)

struct StoreDescriptionPayment {
  StoreRewardedPayment RewardedPayment;
};
KILN_FIELDS(StoreDescriptionPayment, RewardedPayment)

struct StoreContainer {
  std::string Type;
  int Amount = 0;
};
KILN_FIELDS(StoreContainer, Type, Amount)

struct StoreBundleItem {
  std::string Id;
  StoreDescriptionPayment DescriptionPayment;
  std::vector<StoreContainer> Containers;
};
KILN_FIELDS(StoreBundleItem, Id, DescriptionPayment, Containers)

}  // namespace Corvane::Modules::Shop
