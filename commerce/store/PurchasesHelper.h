#pragma once
// The one way to buy a bundle, and the bundles the features offer.
//
// Least form until the store arrives: a purchase is logged and kept in Requests, and
// nothing is bought, so no callback is called; no store bundles are configured yet,
// so GetAllBundleItems is empty.
#include <vector>

#include "commerce/store/PurchasesCallback.h"
#include "commerce/store/StoreBundleItem.h"
#include "shell/audio/AudioActionType.h"

namespace Corvane::Modules::Purchases {

class PurchasesHelper {
 public:
  struct Request {
    Corvane::Modules::Shop::StoreBundleItem Bundle;
    PurchasesCallback Callback;
  };

  static void BuyProductId(const Corvane::Modules::Shop::StoreBundleItem& bundle, PurchasesCallback callback,
                           Corvane::Audio::AudioActionType clickSound);
  // Grants a delivered purchase or an ad-paid bundle: the before-granting callback
  // (with success), then each content line into the inventory, then the after-granting
  // callback with an inactive flight. Least form until the store arrives: coins and
  // hints are added silently and the piggy-bank line empties the piggy bank into the
  // coins; the grant is reported as IAP, or as Reward when paid by ads.
  static void SuccessBuy(const Corvane::Modules::Shop::StoreBundleItem& bundle, PurchasesCallback callback,
                         bool fromRewarded);
  // The purchases asked for, in order (per process; tests clear it).
  static std::vector<Request>& Requests();
  // Every bundle of every feature's settings, in settings order; ids may repeat.
  static std::vector<Corvane::Modules::Shop::StoreBundleItem> GetAllBundleItems();
};

}  // namespace Corvane::Modules::Purchases
