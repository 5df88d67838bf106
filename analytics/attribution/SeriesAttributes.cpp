/*
 * Adds amounts to the front bucket of a series and computes figures over composite buckets. Each
 * Apply changes memory first and then writes the attribute. In a composite bucket Key gathers the
 * count and Value the total, and the figures are derived from these two at each call.
 */
#include <algorithm>

#include "analytics/attribution/CompositeDateAttributeArray.h"
#include "analytics/attribution/DoubleDateAttributeArray.h"
#include "analytics/attribution/IntegerDateAttributeArray.h"

namespace Quorvex::UserAttribution::Attributes {

void IntegerDateAttributeArray::Apply(int value) {
  // front() needs an element, so an empty series first gets a zero bucket.
  if (Values.empty()) Values.push_back(0);
  Values.front() += value;
  Write();
}

void DoubleDateAttributeArray::Apply(double value) {
  if (Values.empty()) Values.push_back(0.0);
  Values.front() += value;
  Write();
}

void CompositeDateAttributeArray::Apply(int key, double value) {
  if (Values.empty()) Values.push_back({});
  Values.front().Key += key;
  Values.front().Value += value;
  Write();
}

double CompositeDateAttributeArray::SumInternal() const {
  double sum = 0;
  for (const auto& b : Values) sum += b.Value;
  return sum;
}

double CompositeDateAttributeArray::CountInternal() const {
  double count = 0;
  for (const auto& b : Values) count += b.Key;
  return count;
}

double CompositeDateAttributeArray::AvgInternal() const {
  double count = CountInternal();
  // Weighted by count: buckets {2, 10} and {1, 2} give 12 / 3 = 4, not the 3.5 of averaging 5 and
  // 2.
  return count == 0 ? 0.0 : SumInternal() / count;
}

namespace {
// Compares per-bucket averages, so buckets {2, 10} and {1, 2} give minimum 2 and maximum 5.
// Buckets with a zero Key are skipped, and with none left the result is 0.
template <class Pick>
double Quotient(const std::vector<CompositeValue>& values, Pick pick) {
  bool any = false;
  double best = 0;
  for (const auto& b : values) {
    if (b.Key == 0) continue;
    double q = b.Value / b.Key;
    // The first usable average replaces the initial 0, which would otherwise win as the minimum of
    // positive averages.
    best = any ? pick(best, q) : q;
    any = true;
  }
  return best;
}
}  // namespace

double CompositeDateAttributeArray::MinInternal() const {
  return Quotient(Values, [](double a, double b) { return std::min(a, b); });
}

double CompositeDateAttributeArray::MaxInternal() const {
  return Quotient(Values, [](double a, double b) { return std::max(a, b); });
}

}  // namespace Quorvex::UserAttribution::Attributes
