/*
 * Decides which offer, if any, opens at a point of the game flow. MarkAsReady raises a flag in the
 * regulator, and Activate reads and lowers it before consulting the configured order.
 */
#include "commerce/placements/Placements.h"

#include <algorithm>
#include <vector>

#include "data/settings/GameSettings.h"
#include "engine/Log.h"
#include "shell/screens/ScreensRouter.h"

namespace Corvane::Modules::Placements {

void Placements::Initialize() {
  // Runs when the scheduler is made and again from the start step: once is enough.
  if (initialized_) return;
  initialized_ = true;
  kiln::Log::Info("[Placements] Initialize");
}

std::string Placements::Activate(PlacementType type) {
  Corvane::Dialogs::BaseDialogController* dialog = nullptr;
  return Activate(type, dialog);
}

std::string Placements::Activate(PlacementType type, Corvane::Dialogs::BaseDialogController*& dialog) {
  // Reset first, so an early return leaves the caller with null and not a stale pointer.
  dialog = nullptr;
  if (type == PlacementType::None || !Corvane::Screens::ScreensRouter::IsScreenReady || !CanActivate(type)) return "";
  // The flag is spent before an offer is looked for, so a conditional type must be armed again
  // even if nothing opened.
  MarkAsActivated(type);
  activated_.push_back(type);
  auto& settings = Corvane::Models::Data::Settings::GameSettings::Instance();
  auto order = settings.PlacementsSettings.ActualOrders.find(type);
  if (order == settings.PlacementsSettings.ActualOrders.end()) {
    kiln::Log::Info("[Placements] Activate " + kiln::EnumName(type) + ": no order");
    return "";
  }
  // Sorted as a copy, which leaves the list in the shared settings in its configured order.
  std::vector<Corvane::Models::Data::Settings::Placements::PlacementOffer> offers = order->second.Offers;
  // Higher numbers go first and ties keep their configured order: priorities 1, 5, 5 become 5, 5,
  // 1.
  std::stable_sort(offers.begin(), offers.end(), [](const auto& a, const auto& b) { return a.Priority > b.Priority; });
  for (const auto& offer : offers) {
    if (settings.OffersSettings.OfferIdExists(offer.Id) != Corvane::Models::Data::Settings::Store::OfferExistenceStatus::OfferExist)
      continue;
    settings.OffersSettings.ActivateOffer(offer.Id, kiln::EnumName(type), dialog);
    kiln::Log::Info("[Placements] Activate " + kiln::EnumName(type) + ": " + offer.Id);
    return offer.Id;
  }
  return "";
}

void Placements::MarkAsReady(PlacementType type) {
  // Recorded for any type, even one the regulator holds no flag for.
  ready_.push_back(type);
  regulator_.MarkAsReady(type);
  kiln::Log::Info("[Placements] MarkAsReady " + kiln::EnumName(type));
}

}  // namespace Corvane::Modules::Placements
