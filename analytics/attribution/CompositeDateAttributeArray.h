#pragma once
// A per-day series of (count, sum) buckets (see AttributeDateArray). Sum is the sum of
// the bucket sums, Count the sum of the bucket counts, Avg and Get Sum / Count (0 when
// Count is 0). Min and Max are the smallest and largest per-bucket sum / count over
// the buckets whose count is not 0 (0 when there is none), so a new day's empty
// bucket never turns them into NaN.
#include "analytics/attribution/AttributeDateArray.h"

namespace Quorvex::UserAttribution::Attributes {

class CompositeDateAttributeArray : public AttributeDateArray<CompositeValue> {
 public:
  explicit CompositeDateAttributeArray(const std::string& key, bool fillEmpty = false)
      : AttributeDateArray(key, fillEmpty) {}
  // Today's bucket becomes (count + key, sum + value), then written.
  void Apply(int key, double value);
  void ApplyKey(int key) { Apply(key, 0.0); }
  void ApplyValue(double value) { Apply(0, value); }

  AttributeValue Get() override { return AvgInternal(); }
  double AvgInternal() const override;
  double SumInternal() const override;
  double MinInternal() const override;
  double MaxInternal() const override;
  double CountInternal() const override;
  std::unique_ptr<AttributeBase> ClampCopy(int count) const override { return ClampedCopyOf(*this, count); }
};

}  // namespace Quorvex::UserAttribution::Attributes
