#pragma once
// The purchase flow's static entry points, as far as they exist.
//
// Least form: no store bundles are configured yet, so GetAllBundleItems is empty;
// the bundle catalogue, buying and granting come with the shop.
#include <vector>

#include "commerce/store/StoreBundleItem.h"

namespace Corvane::Modules::Purchases {

class PurchasesHelper {
 public:
  // Every bundle of every feature's settings, in settings order; ids may repeat.
  static std::vector<Corvane::Modules::Shop::StoreBundleItem> GetAllBundleItems() { return {}; }
};

}  // namespace Corvane::Modules::Purchases
