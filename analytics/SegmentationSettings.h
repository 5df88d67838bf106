#pragma once
// The segment rules: groups of (condition, segment) entries, each group yielding the
// segment of its first entry whose condition holds. Its values are not checked.
#include <vector>

#include "analytics/attribution/SegmentData.h"
#include "analytics/attribution/SegmentModel.h"
#include "data/settings/BaseRemoteConfigSettings.h"

namespace Corvane::Models::Data::Settings::Segmentation {

namespace Base = Corvane::Models::Data::Settings::Base;

class SegmentationSettings : public Base::RemoteConfigSettings<SegmentationSettings> {
 public:
  SegmentationSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_segmentation_settings", false, "Segmentation"}) {}

  std::vector<Quorvex::UserAttribution::Segmentation::SegmentGroup> Groups;

  // Segment data over the registry's current Groups: every computation reads the list
  // as it is then, so rules refreshed by a synchronisation apply without a restart.
  static Quorvex::UserAttribution::Segmentation::SegmentData GetData();
};

KILN_FIELDS(SegmentationSettings, Groups)

}  // namespace Corvane::Models::Data::Settings::Segmentation
