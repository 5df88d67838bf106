#pragma once
// The groups of one SegmentData, as they are at each call.
#include "analytics/attribution/ISegmentDataProvider.h"
#include "analytics/attribution/SegmentData.h"

namespace Quorvex::UserAttribution::Segmentation {

class SegmentDataProvider : public ISegmentDataProvider {
 public:
  explicit SegmentDataProvider(SegmentData data) : data_(std::move(data)) {}
  const std::vector<SegmentGroup>& GetSegmentGroups() const override { return data_.GetGroups(); }

 private:
  SegmentData data_;
};

}  // namespace Quorvex::UserAttribution::Segmentation
