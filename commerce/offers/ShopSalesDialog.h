#pragma once
// The custom sale dialog, a kind of offers-set dialog; only one may be up at a time.
#include "commerce/offers/PlacementOffersSetDialogController.h"

namespace Corvane::Dialogs {

class ShopSalesDialog : public PlacementOffersSetDialogController {
 public:
  DialogType GetDialogType() const override { return DialogType::CustomSale; }
  bool CanBeShowedMultipleTimes() const override { return false; }
};

}  // namespace Corvane::Dialogs
