#pragma once
// The segment groups the manager computes over. The data does not copy them: it reads
// its source at every computation, so rules refreshed in place apply at once.
#include <functional>
#include <memory>
#include <vector>

#include "analytics/attribution/SegmentModel.h"

namespace Quorvex::UserAttribution::Segmentation {

class SegmentData {
 public:
  using Source = std::function<const std::vector<SegmentGroup>&()>;

  // Over a source that outlives the data (a settings object's group list).
  explicit SegmentData(Source source) : source_(std::move(source)) {}
  // Over its own fixed copy of the groups.
  explicit SegmentData(std::vector<SegmentGroup> groups)
      : owned_(std::make_shared<const std::vector<SegmentGroup>>(std::move(groups))) {
    source_ = [owned = owned_]() -> const std::vector<SegmentGroup>& { return *owned; };
  }

  const std::vector<SegmentGroup>& GetGroups() const { return source_(); }

 private:
  std::shared_ptr<const std::vector<SegmentGroup>> owned_;
  Source source_;
};

}  // namespace Quorvex::UserAttribution::Segmentation
