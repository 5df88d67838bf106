#pragma once
// Offer placements of the game flow: per placement type one order of candidate offers.
//
// Least form: the orders and their offers as configured; the shows and skips, the
// delays, cooldowns and segment conditions of each offer come with the placement
// scheduler.
#include <map>
#include <string>
#include <vector>

#include "commerce/placements/PlacementType.h"
#include "data/settings/BaseRemoteConfigSettings.h"

namespace Corvane::Models::Data::Settings::Placements {

namespace Base = Corvane::Models::Data::Settings::Base;

struct PlacementOffer {
  // The OfferId of an offer set, or an in-build offer's id.
  std::string Id;
  std::string Condition;
  bool IgnoreDelay = false;
  // 0: regular; above 0: high priority, tried first.
  int Priority = 0;
  int SkipsCount = 0;
  int ShowsCount = 0;
  int DelayInSeconds = 0;
  int CooldownInSeconds = 0;
};
KILN_FIELDS(PlacementOffer, Id, Condition, IgnoreDelay, Priority, SkipsCount, ShowsCount, DelayInSeconds,
            CooldownInSeconds)

struct PlacementOrder {
  // The member name of the placement type; a name that does not parse is None.
  std::string PlacementType;
  bool IsSavePosition = false;
  std::vector<PlacementOffer> Offers;

  Corvane::Modules::Placements::PlacementType Type() const;
};
KILN_FIELDS(PlacementOrder, PlacementType, IsSavePosition, Offers)

class PlacementsSettings : public Base::RemoteConfigSettings<PlacementsSettings> {
 public:
  PlacementsSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_placements_settings", false, ""}) {}

  std::vector<PlacementOrder> Orders;
  // Built from Orders after every refresh: the first order of each parsed type.
  std::map<Corvane::Modules::Placements::PlacementType, PlacementOrder> ActualOrders;

  void Update() override;
  void RefreshSettings() { Update(); }
};

KILN_FIELDS(PlacementsSettings, Orders)

}  // namespace Corvane::Models::Data::Settings::Placements
