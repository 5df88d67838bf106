#pragma once
// A per-day series: at most 90 buckets, newest first, the newest dated CurrentDate.
// Buckets move on only when the series is read (at start-up): a stored date before
// today (UTC) puts one zero bucket in front, or with fillEmpty one per calendar day
// passed, so without it the buckets count active days. A run that passes midnight
// keeps adding to the bucket of the day it started on. Reading writes nothing; the
// rolled-over list reaches storage with the next change.
#include <cmath>

#include "analytics/attribution/AttributeArray.h"

namespace Quorvex::UserAttribution::Attributes {

namespace detail {
kiln::DateTime TodayUtc();
kiln::DateTime ReadSeriesDate(Quorvex::DataServices::Interfaces::IDataService& service, const std::string& key,
                              kiln::DateTime defaultValue);
void WriteSeriesDate(Quorvex::DataServices::Interfaces::IDataService& service, const std::string& key,
                     kiln::DateTime value);
}  // namespace detail

template <class T>
class AttributeDateArray : public AttributeArray<T> {
 public:
  static constexpr size_t kMaxBuckets = 90;

  AttributeDateArray(const std::string& key, bool fillEmpty) : AttributeArray<T>(key), fillEmpty_(fillEmpty) {
    this->CurrentDate = detail::TodayUtc();
  }

  bool FillEmpty() const { return fillEmpty_; }

  void Read() override {
    AttributeArray<T>::Read();
    if (!this->DataService) return;
    kiln::DateTime today = detail::TodayUtc();
    this->CurrentDate = detail::ReadSeriesDate(*this->DataService, this->DateKey(), today);
    if (this->CurrentDate < today) {
      long long added = 1;
      if (fillEmpty_) added = static_cast<long long>(std::nearbyint((today - this->CurrentDate).TotalDays()));
      if (added > 0) {
        size_t front = static_cast<size_t>(std::min<long long>(added, kMaxBuckets));
        this->Values.insert(this->Values.begin(), front, T{});
      }
      this->CurrentDate = today;
    }
    if (this->Values.size() > kMaxBuckets) this->Values.resize(kMaxBuckets);
  }
  void Write() override {
    AttributeArray<T>::Write();
    if (this->DataService) detail::WriteSeriesDate(*this->DataService, this->DateKey(), this->CurrentDate);
  }

 private:
  bool fillEmpty_;
};

}  // namespace Quorvex::UserAttribution::Attributes
