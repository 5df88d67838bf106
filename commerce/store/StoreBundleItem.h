#pragma once
// A purchasable or ad-paid bundle.
//
// Least form: its id only, so records that embed a bundle read and write it; the
// payments, contents and view texts come with the shop.
#include <string>

#include "engine/Json.h"

namespace Corvane::Modules::Shop {

struct StoreBundleItem {
  std::string Id;
};
KILN_FIELDS(StoreBundleItem, Id)

}  // namespace Corvane::Modules::Shop
