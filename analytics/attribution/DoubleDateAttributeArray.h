/*
 * Fixes the bucket type of a per-day series to double. The statistic overrides pass the bucket
 * values to the shared number statistics, so this class adds no state of its own.
 */
#pragma once
// A per-day series of doubles (see AttributeDateArray).
#include "analytics/attribution/AttributeDateArray.h"

namespace Quorvex::UserAttribution::Attributes {

class DoubleDateAttributeArray : public AttributeDateArray<double> {
 public:
  explicit DoubleDateAttributeArray(const std::string& key, bool fillEmpty = false)
      : AttributeDateArray(key, fillEmpty) {}
  // Today's bucket += value, then written.
  void Apply(double value);

  double AvgInternal() const override { return NumberAttributeArrayStats<double>::Avg(Values); }
  double SumInternal() const override { return NumberAttributeArrayStats<double>::Sum(Values); }
  double MinInternal() const override { return NumberAttributeArrayStats<double>::Min(Values); }
  double MaxInternal() const override { return NumberAttributeArrayStats<double>::Max(Values); }
  // Counts buckets, not Apply calls: three calls on one day add to the same bucket and count once.
  double CountInternal() const override { return static_cast<double>(Values.size()); }
  std::unique_ptr<AttributeBase> ClampCopy(int count) const override { return ClampedCopyOf(*this, count); }
};

}  // namespace Quorvex::UserAttribution::Attributes
