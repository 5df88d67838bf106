#pragma once
// An attribute holding a list of buckets, newest first (entry 0 is the current one).
// Reading always leaves at least one bucket. The list is stored as one JSON array text
// under the value key, written whole after every change: [3,0,5] for integers, the
// shortest round-trip text for doubles, {"Key":2,"Value":10} for composite buckets.
// A stored text that is not such a list reads like a missing one (one zero bucket),
// with an error log; the next write replaces it.
#include <algorithm>
#include <string>
#include <vector>

#include "analytics/attribution/AttributeBase.h"
#include "analytics/attribution/CompositeValue.h"

namespace Quorvex::UserAttribution::Attributes {

namespace detail {
// The text form of one bucket; Parse is false for a JSON value that is not one.
std::string BucketText(int value);
std::string BucketText(double value);
std::string BucketText(const CompositeValue& value);
bool ParseBucket(const kiln::Json& json, int& out);
bool ParseBucket(const kiln::Json& json, double& out);
bool ParseBucket(const kiln::Json& json, CompositeValue& out);
// Reads a stored list text; false when it is not a list of buckets. Empty text
// gives an empty list.
template <class T>
bool ParseBuckets(const std::string& text, std::vector<T>& out);
void ReportDamagedSeries(const std::string& key);
std::string ReadSeriesText(Quorvex::DataServices::Interfaces::IDataService& service, const std::string& key);
void WriteSeriesText(Quorvex::DataServices::Interfaces::IDataService& service, const std::string& key,
                     const std::string& text);
}  // namespace detail

template <class T>
class AttributeArray : public AttributeBase {
 public:
  // Made with one zero bucket, so not even an attribute that is never read holds an
  // empty list.
  explicit AttributeArray(const std::string& key) : AttributeBase(key), Values(1, T{}) {}

  std::vector<T> Values;

  void Initialize(Quorvex::DataServices::Interfaces::IDataService* service) override {
    AttributeBase::Initialize(service);
    Read();
  }
  void Combine(const std::string& key) override { Key = key + "." + Key; }

  // Entry 0, or the zero bucket when the list is empty.
  T GetValue() const { return Values.empty() ? T{} : Values.front(); }
  // The newest `count` buckets when 0 < count < the number of buckets, else all.
  std::vector<T> GetList(int count) const {
    if (count > 0 && static_cast<size_t>(count) < Values.size())
      return std::vector<T>(Values.begin(), Values.begin() + count);
    return Values;
  }
  void SetValue(T value) {
    if (Values.empty()) Values.push_back(T{});
    Values.front() = value;
    Write();
  }

  virtual void Read() {
    Values.clear();
    if (DataService) {
      std::string text = detail::ReadSeriesText(*DataService, ValueKey());
      if (!detail::ParseBuckets(text, Values)) {
        detail::ReportDamagedSeries(ValueKey());
        Values.clear();
      }
    }
    if (Values.empty()) Values.push_back(T{});
  }
  virtual void Write() {
    if (!DataService) return;
    std::string text = "[";
    for (size_t i = 0; i < Values.size(); ++i) {
      if (i) text += ',';
      text += detail::BucketText(Values[i]);
    }
    text += ']';
    detail::WriteSeriesText(*DataService, ValueKey(), text);
  }

  // Series statistics are doubles.
  virtual double AvgInternal() const = 0;
  virtual double SumInternal() const = 0;
  virtual double MinInternal() const = 0;
  virtual double MaxInternal() const = 0;
  virtual double CountInternal() const = 0;

  AttributeValue Get() override { return SumInternal(); }
  AttributeValue Min() override { return MinInternal(); }
  AttributeValue Max() override { return MaxInternal(); }
  AttributeValue Avg() override { return AvgInternal(); }
  AttributeValue Sum() override { return SumInternal(); }
  AttributeValue Count() override { return CountInternal(); }

 protected:
  LookupKind Lookup() const override { return LookupKind::Array; }
  // A read-only copy of `self` over the newest `count` buckets.
  template <class Self>
  static std::unique_ptr<AttributeBase> ClampedCopyOf(const Self& self, int count) {
    auto copy = std::make_unique<Self>(self);
    copy->Values = self.GetList(count);
    copy->DataService = nullptr;
    return copy;
  }
};

// An integer or double series: Get and Sum are the sum of the buckets, Count their
// number, Min and Max the smallest and largest bucket, Avg Sum / Count.
template <class T>
class NumberAttributeArrayStats {
 public:
  static double Sum(const std::vector<T>& v) {
    double sum = 0;
    for (const T& x : v) sum += static_cast<double>(x);
    return sum;
  }
  static double Min(const std::vector<T>& v) {
    if (v.empty()) return 0;
    double m = static_cast<double>(v.front());
    for (const T& x : v) m = std::min(m, static_cast<double>(x));
    return m;
  }
  static double Max(const std::vector<T>& v) {
    if (v.empty()) return 0;
    double m = static_cast<double>(v.front());
    for (const T& x : v) m = std::max(m, static_cast<double>(x));
    return m;
  }
  static double Avg(const std::vector<T>& v) { return v.empty() ? 0.0 : Sum(v) / static_cast<double>(v.size()); }
};

}  // namespace Quorvex::UserAttribution::Attributes
