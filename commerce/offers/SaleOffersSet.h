#pragma once
// A set of sale offers shown together in one offer dialog.
//
// Least form: the id of the dialog that shows it ("CustomSaleDialog" for the custom
// sale, anything else for the offers-set dialog); the offers come with the sale offers.
#include <string>

#include "engine/Json.h"

namespace Corvane::Modules::Offers {

struct SaleOffersSet {
  std::string DialogId;
};
KILN_FIELDS(SaleOffersSet, DialogId)

}  // namespace Corvane::Modules::Offers
