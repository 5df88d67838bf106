/*
 * Gives the segment computation access to the rule groups through a callback instead of a copy.
 */
#include "analytics/SegmentationSettings.h"

#include "data/settings/GameSettings.h"

namespace Corvane::Models::Data::Settings::Segmentation {

Quorvex::UserAttribution::Segmentation::SegmentData SegmentationSettings::GetData() {
  // The explicit reference return type matters: without it the lambda would return a copy of the
  // list.
  return Quorvex::UserAttribution::Segmentation::SegmentData(
      []() -> const std::vector<Quorvex::UserAttribution::Segmentation::SegmentGroup>& {
        return GameSettings::Instance().SegmentationSettings.Groups;
      });
}

}  // namespace Corvane::Models::Data::Settings::Segmentation
