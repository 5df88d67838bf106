#pragma once
// The star box: every completed level earns a star, and the box opens a gift container
// once it holds the stars of the step in force. The step and the container are chosen
// by a level id anchored when a box starts filling (the unlocked level id at the first
// read) and kept until that box is opened, so a box never asks for more stars while
// it fills.
//
// A layer without a step for the lowest anchor (level id 0), or with a step of 0 stars
// or fewer, is dropped for the layer below it.
#include <string>
#include <vector>

#include "data/PlayerPrefsKeys.h"
#include "data/settings/BaseRemoteConfigSettings.h"
#include "data/settings/common/giftcontainer/GiftContainerInfo.h"
#include "meta/starbox/StarBoxProgressInfo.h"

namespace Corvane::Models::Data::Settings::Events::StarBox {

namespace Base = Corvane::Models::Data::Settings::Base;

class StarBoxGameEventSettings : public Base::RemoteConfigSettings<StarBoxGameEventSettings> {
 public:
  using GiftContainerInfo = Corvane::Models::Data::Settings::Common::GiftContainer::GiftContainerInfo;

  StarBoxGameEventSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_event_star_box_settings", false, "GameEvents/StarBox"}) {}

  std::vector<Events::StarBox::StarBoxProgressInfo> StarBoxProgressInfo;
  std::vector<GiftContainerInfo> StarBoxContainers;
  // The preference key of the anchor.
  std::string CurrentProgressInfoPropertyName = Corvane::Models::Data::PlayerPrefsKeys::kStarBoxCurrentProgressInfo;

  void Update() override;

  // The step with the greatest LevelId not above the anchored level id (the first of
  // equal ones), or null when every step starts above it.
  const Events::StarBox::StarBoxProgressInfo* CurrentBoxProgressInfo() const;
  // The anchor; when none is stored, the unlocked level id is stored (and flushed) first.
  int AnchoredLevelId() const;
  // Deletes the anchor: the next read anchors the next box.
  void ResetCurrentProgressInfo() const;
  // The container for the anchored level id, or null.
  const GiftContainerInfo* CurrentContainerInfo() const;
  // The stars in the inventory reach the current step's count.
  bool IsReadyForOpen() const;

 private:
  bool IsValid() const;
};

KILN_FIELDS(StarBoxGameEventSettings, StarBoxProgressInfo, StarBoxContainers)

}  // namespace Corvane::Models::Data::Settings::Events::StarBox
