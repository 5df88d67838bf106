#pragma once
// Segment rules.
// Its members come with the feature that reads them; the registry already layers it.
#include "data/settings/BaseRemoteConfigSettings.h"

namespace Corvane::Models::Data::Settings::Segmentation {

namespace Base = Corvane::Models::Data::Settings::Base;

class SegmentationSettings : public Base::RemoteConfigSettings<SegmentationSettings> {
 public:
  SegmentationSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_segmentation_settings", false, "Segmentation"}) {}
};

KILN_FIELDS(SegmentationSettings)

}  // namespace Corvane::Models::Data::Settings::Segmentation
