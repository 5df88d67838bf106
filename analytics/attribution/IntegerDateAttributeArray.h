#pragma once
// A per-day series of integers; entry 0 is today's bucket.
//
// Least form: one bucket for the run, kept in memory. Day buckets, their roll-over
// and their storage come with the attribute library.
#include <string>
#include <vector>

namespace Quorvex::UserAttribution::Attributes {

class IntegerDateAttributeArray {
 public:
  explicit IntegerDateAttributeArray(std::string key) : Key(std::move(key)) {}

  // The attribute's name in lower case.
  std::string Key;
  // Newest bucket first.
  std::vector<int> Values{0};

  // Adds the value to today's bucket.
  void Apply(int value) { Values.front() += value; }
  void Increment() { Apply(1); }
};

}  // namespace Quorvex::UserAttribution::Attributes
