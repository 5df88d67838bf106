#pragma once
// The game's player attributes, registered in their fixed order (see AttributeNames).
// Every series but kDailyActive counts active days; kDailyActive fills empty calendar
// days. kShopTime and kInterstitialShowsCountInThisSession live for one run. The segment
// service adds one IapInstanceAttribute per store bundle to the same table.
#include "analytics/attribution/IAttributeContainer.h"

namespace Corvane::Modules::Segmentation {

class RuneleafAttributeContainer : public Quorvex::UserAttribution::Attributes::IAttributeContainer {
 public:
  RuneleafAttributeContainer();
  Quorvex::UserAttribution::Attributes::AttributeMap& Attributes() override { return attributes_; }

 private:
  Quorvex::UserAttribution::Attributes::AttributeMap attributes_;
};

}  // namespace Corvane::Modules::Segmentation
