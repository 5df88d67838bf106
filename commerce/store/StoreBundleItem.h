#pragma once
// A purchasable or ad-paid bundle.
//
// Least form: its id, its current payment and ad price and what it contains, as the
// reward dialogs read them; the view texts, period and the store's product types come
// with the shop.
#include <string>
#include <vector>

#include "engine/Json.h"

namespace Corvane::Modules::Shop {

struct StorePaymentItem {
  // The store product id; empty when the bundle has no store product.
  std::string Id;
  // The price shown until the store reports a localized one.
  std::string Price;
  std::string ProductType;
};
KILN_FIELDS(StorePaymentItem, Id, Price, ProductType)

struct StoreRewardedPayment {
  // Ads to watch; 0 or less: not paid by ads.
  int RewardedCount = 0;
};
KILN_FIELDS(StoreRewardedPayment, RewardedCount)

struct StoreDescriptionPayment {
  StorePaymentItem CurrentPayment;
  StoreRewardedPayment RewardedPayment;
};
KILN_FIELDS(StoreDescriptionPayment, CurrentPayment, RewardedPayment)

// One granted item: the member name of its PlayerItem and the amount.
struct StoreContainer {
  std::string Type;
  int Amount = 0;
};
KILN_FIELDS(StoreContainer, Type, Amount)

struct StoreBundleItem {
  std::string Id;
  StoreDescriptionPayment DescriptionPayment;
  std::vector<StoreContainer> Containers;

  // Bought with money: no ad price above 0 and a current payment with a product id.
  bool ItsPurchase() const {
    return DescriptionPayment.RewardedPayment.RewardedCount <= 0 && !DescriptionPayment.CurrentPayment.Id.empty();
  }
};
KILN_FIELDS(StoreBundleItem, Id, DescriptionPayment, Containers)

}  // namespace Corvane::Modules::Shop
