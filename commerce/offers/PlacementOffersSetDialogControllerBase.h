#pragma once
// Base of the two sale-offer dialogs (custom sale and offers set).
#include <string>

#include "commerce/offers/SaleOffersSet.h"
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class PlacementOffersSetDialogControllerBase : public BaseDialogController {
 public:
  // Keeps the set and the name of the placement that activated it.
  virtual void InitializeDialog(const Corvane::Modules::Offers::SaleOffersSet& saleSet,
                                const std::string& activatedFromPlacement) = 0;
};

}  // namespace Corvane::Dialogs
