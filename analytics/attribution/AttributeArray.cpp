/*
 * Holds the JSON text conversion and storage calls behind the AttributeArray template. BucketText
 * writes one bucket and ParseBucket reads one back, while ParseBuckets applies the latter to a
 * whole stored list. A failed parse is reported by a false result and not by an exception, and the
 * template's Read then logs it and falls back to a zero bucket.
 */
#include "analytics/attribution/AttributeArray.h"

#include <cmath>
#include <limits>

#include "engine/Invariant.h"
#include "engine/Log.h"
#include "foundation/IDataService.h"

namespace Quorvex::UserAttribution::Attributes::detail {

std::string BucketText(int value) { return kiln::Invariant::FormatInt(value); }

std::string BucketText(double value) {
  // JSON has no form for infinities or NaN; such a bucket is stored as 0.
  return kiln::Invariant::FormatDouble(std::isfinite(value) ? value : 0.0);
}

std::string BucketText(const CompositeValue& value) {
  return "{\"Key\":" + BucketText(value.Key) + ",\"Value\":" + BucketText(value.Value) + "}";
}

bool ParseBucket(const kiln::Json& json, int& out) {
  // A number with a fraction part, even 3.0, is refused here, as is one outside the range of int.
  if (!json.is_number_integer()) return false;
  auto wide = json.get<long long>();
  if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(wide);
  return true;
}

bool ParseBucket(const kiln::Json& json, double& out) {
  // Integers pass too, so a double whose text has no fraction reads back.
  if (!json.is_number()) return false;
  out = json.get<double>();
  return true;
}

bool ParseBucket(const kiln::Json& json, CompositeValue& out) {
  if (!json.is_object()) return false;
  auto key = json.find("Key");
  auto value = json.find("Value");
  // A member that is absent keeps its default, so {"Key":2} is accepted; one that is present with
  // the wrong type rejects the bucket.
  out = {};
  if (key != json.end() && !ParseBucket(*key, out.Key)) return false;
  if (value != json.end() && !ParseBucket(*value, out.Value)) return false;
  return true;
}

template <class T>
bool ParseBuckets(const std::string& text, std::vector<T>& out) {
  out.clear();
  if (text.empty()) return true;
  // The last argument turns parse exceptions off; bad text gives a discarded value instead.
  kiln::Json json = kiln::Json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_array()) return false;
  out.resize(json.size());
  for (size_t i = 0; i < json.size(); ++i)
    if (!ParseBucket(json[i], out[i])) return false;
  return true;
}

// The template body is visible only in this source file, so a new bucket type needs its own
// instantiation here to link.
template bool ParseBuckets<int>(const std::string&, std::vector<int>&);
template bool ParseBuckets<double>(const std::string&, std::vector<double>&);
template bool ParseBuckets<CompositeValue>(const std::string&, std::vector<CompositeValue>&);

void ReportDamagedSeries(const std::string& key) {
  kiln::Log::Error("[Attributes] The stored series " + key + " is not a list of buckets; it reads as empty");
}

std::string ReadSeriesText(Quorvex::DataServices::Interfaces::IDataService& service, const std::string& key) {
  return service.GetString(key, "");
}

void WriteSeriesText(Quorvex::DataServices::Interfaces::IDataService& service, const std::string& key,
                     const std::string& text) {
  service.SetString(key, text);
}

}  // namespace Quorvex::UserAttribution::Attributes::detail
