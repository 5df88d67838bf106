#pragma once
// Segment rules as the remote settings deliver them:
//   {"Groups": [{"Segments": [{"Condition": "...", "Segment": "..."}, ...]}, ...]}
// Each group yields at most one segment: the first whose condition holds.
#include <string>
#include <vector>

#include "engine/Json.h"

namespace Quorvex::UserAttribution::Segmentation {

struct SegmentModel {
  std::string Condition;
  std::string Segment;
  const std::string& GetCondition() const { return Condition; }
  const std::string& GetSegment() const { return Segment; }
};
KILN_FIELDS(SegmentModel, Condition, Segment)

struct SegmentGroup {
  // In priority order.
  std::vector<SegmentModel> Segments;
  const std::vector<SegmentModel>& GetSegments() const { return Segments; }
};
KILN_FIELDS(SegmentGroup, Segments)

}  // namespace Quorvex::UserAttribution::Segmentation
