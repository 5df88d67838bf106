/*
 * Remembers which offers set a dialog was opened for and from which placement, so both can be read
 * back after InitializeDialog.
 */
#pragma once
// The offers-set dialog. Its offers view and purchases come with the sale offers.
#include <string>

#include "commerce/offers/PlacementOffersSetDialogControllerBase.h"
#include "engine/Log.h"

namespace Corvane::Dialogs {

class PlacementOffersSetDialogController : public PlacementOffersSetDialogControllerBase {
 public:
  // ShopSalesDialog overrides this again to report its own type while sharing the storage below.
  DialogType GetDialogType() const override { return DialogType::OffersSet; }

  void InitializeDialog(const Corvane::Modules::Offers::SaleOffersSet& saleSet,
                        const std::string& activatedFromPlacement) override {
    // Stored by value, so the caller's set needn't outlive the call; calling again overwrites both
    // values.
    saleSet_ = saleSet;
    activatedFromPlacement_ = activatedFromPlacement;
    kiln::Log::Info("[PlacementOffersSetDialogController] InitializeDialog: " + saleSet.DialogId + " from " +
                    activatedFromPlacement);
  }

  // Before InitializeDialog runs, this is a set with an empty DialogId.
  const Corvane::Modules::Offers::SaleOffersSet& SaleSet() const { return saleSet_; }
  const std::string& ActivatedFromPlacement() const { return activatedFromPlacement_; }

 private:
  Corvane::Modules::Offers::SaleOffersSet saleSet_;
  std::string activatedFromPlacement_;
};

}  // namespace Corvane::Dialogs
