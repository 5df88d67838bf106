#include "commerce/OffersSettings.h"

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

}  // namespace Corvane::Models::Data::Settings::Store
