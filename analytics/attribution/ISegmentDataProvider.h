/*
 * Gives read access to segment groups by const reference, so the implementation must keep the
 * vector alive for its callers.
 */
#pragma once
#include <vector>

#include "analytics/attribution/SegmentModel.h"

namespace Quorvex::UserAttribution::Segmentation {

class ISegmentDataProvider {
 public:
  virtual ~ISegmentDataProvider() = default;
  virtual const std::vector<SegmentGroup>& GetSegmentGroups() const = 0;
};

}  // namespace Quorvex::UserAttribution::Segmentation
