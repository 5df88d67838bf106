#pragma once
// The platform store's purchase event as the game reads it: the purchased product
// with its localized price, ISO currency code and receipt text.
//
// Least form: the record only; the in-app billing stand-in that raises it comes with
// the store.
#include <string>

namespace Purchasing {

struct ProductMetadata {
  // The store's localized price as a decimal number.
  double localizedPrice = 0;
  std::string isoCurrencyCode;
};

struct Product {
  std::string definitionId;
  ProductMetadata metadata;
  bool hasReceipt = false;
  std::string receipt;
};

struct PurchaseEventArgs {
  Product purchasedProduct;
};

}  // namespace Purchasing
