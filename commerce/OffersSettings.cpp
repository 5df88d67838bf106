/*
 * Resolves offer ids against the in-build offers alone and answers the long-term sale queries with
 * fixed "nothing saved" values, logging each such query.
 */
#include "commerce/OffersSettings.h"

#include "commerce/offers/InBuildOffers.h"
#include "engine/Log.h"

namespace Corvane::Models::Data::Settings::Store {

// The sale offers themselves come with the shop's offers; until then no offer is saved.
kiln::DateTime OffersSettings::OfferSaleFinishTime() const {
  kiln::Log::Info("[OffersSettings] OfferSaleFinishTime asked; no long-term offer is saved");
  return kiln::DateTime::MinValue();
}

bool OffersSettings::OfferSaleIsActive() const {
  kiln::Log::Info("[OffersSettings] OfferSaleIsActive asked; no long-term offer is saved");
  return false;
}

// An unknown id and a known offer that cannot activate now get different statuses, so callers can
// tell them apart.
OfferExistenceStatus OffersSettings::OfferIdExists(const std::string& offerId) const {
  auto* offer = Corvane::Modules::Offers::InBuild::InBuildOffers::Instance().Find(offerId);
  if (!offer) return OfferExistenceStatus::OfferNotExist;
  return offer->CanActivate() ? OfferExistenceStatus::OfferExist : OfferExistenceStatus::InBuildOfferCannotBeActivated;
}

void OffersSettings::ActivateOffer(const std::string& offerId, const std::string& openFrom,
                                   Corvane::Dialogs::BaseDialogController*& dialog) const {
  // Cleared first so that an unknown id leaves the caller with null rather than an old pointer.
  // CanActivate is not asked here; OfferIdExists reports it.
  dialog = nullptr;
  if (auto* offer = Corvane::Modules::Offers::InBuild::InBuildOffers::Instance().Find(offerId))
    dialog = offer->Activate(openFrom);
}

}  // namespace Corvane::Models::Data::Settings::Store
