/*
 * Fixes the bucket type of a per-day series to int. Changes go through Apply, while the statistic
 * overrides pass the bucket values to the shared number statistics and hand back doubles.
 */
#pragma once
// A per-day series of 32-bit integers (see AttributeDateArray).
#include "analytics/attribution/AttributeDateArray.h"

namespace Quorvex::UserAttribution::Attributes {

class IntegerDateAttributeArray : public AttributeDateArray<int> {
 public:
  explicit IntegerDateAttributeArray(const std::string& key, bool fillEmpty = false)
      : AttributeDateArray(key, fillEmpty) {}
  // Today's bucket += value, then written.
  void Apply(int value);
  void Increment() { Apply(1); }

  double AvgInternal() const override { return NumberAttributeArrayStats<int>::Avg(Values); }
  double SumInternal() const override { return NumberAttributeArrayStats<int>::Sum(Values); }
  double MinInternal() const override { return NumberAttributeArrayStats<int>::Min(Values); }
  double MaxInternal() const override { return NumberAttributeArrayStats<int>::Max(Values); }
  // A bucket holding 0 still counts: buckets 4, 0 and 2 give 3. The cast fits the double the
  // statistics share.
  double CountInternal() const override { return static_cast<double>(Values.size()); }
  std::unique_ptr<AttributeBase> ClampCopy(int count) const override { return ClampedCopyOf(*this, count); }
};

}  // namespace Quorvex::UserAttribution::Attributes
