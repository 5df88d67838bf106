#pragma once
// Sale offers.
// Its members come with the feature that reads them; the registry already layers it.
#include "data/settings/BaseRemoteConfigSettings.h"
#include <string>

#include "engine/DateTime.h"
#include "engine/EnumNames.h"
#include "engine/Event.h"
#include "commerce/store/StoreBundleItem.h"

namespace Corvane::Dialogs {
class BaseDialogController;
}

namespace Corvane::Models::Data::Settings::Store {

namespace Base = Corvane::Models::Data::Settings::Base;

// Whether an offer id can open now.
KILN_ENUM(OfferExistenceStatus, int, OfferExist = 0, OfferNotExist = 1, InBuildOfferCannotBeActivated = 2)

class OffersSettings : public Base::RemoteConfigSettings<OffersSettings> {
 public:
  OffersSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_offers_settings", false, "Store"}) {}

  // Least form until the sale offers arrive: only in-build offers exist.
  OfferExistenceStatus OfferIdExists(const std::string& offerId) const;
  // Opens the offer of the id (an in-build offer's dialog); the dialog, or null.
  void ActivateOffer(const std::string& offerId, const std::string& openFrom,
                     Corvane::Dialogs::BaseDialogController*& dialog) const;

  // Finish time (UTC) of the saved long-term offer; the minimum date while no offer is saved.
  kiln::DateTime OfferSaleFinishTime() const;
  // A saved long-term offer can still be bought and has not run out.
  bool OfferSaleIsActive() const;

  // A long-term offer set was saved and its timer started.
  static inline kiln::Event<> OnLongTermOfferActivation;
  // The long-term offer timer ended and the saved set was cleared.
  static inline kiln::Event<> OnActivatedOfferTimerEnd;
  // A sale-offer set was activated; the set is itself a store bundle. Raised by the
  // sale offers once they exist.
  static inline kiln::Event<const Corvane::Modules::Shop::StoreBundleItem&> OnOfferActivation;
};

KILN_FIELDS(OffersSettings)

}  // namespace Corvane::Models::Data::Settings::Store
