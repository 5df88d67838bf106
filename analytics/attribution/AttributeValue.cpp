/*
 * Turns a dynamically typed value into a double by testing each numeric alternative in turn;
 * whatever matches none falls through to 0.
 */
#include "analytics/attribution/AttributeValue.h"

namespace Quorvex::UserAttribution::Attributes {

double AttributeNumber(const AttributeValue& value) {
  if (const int* i = std::get_if<int>(&value)) return *i;
  if (const double* d = std::get_if<double>(&value)) return *d;
  if (const bool* b = std::get_if<bool>(&value)) return *b ? 1.0 : 0.0;
  return 0.0;
}

}  // namespace Quorvex::UserAttribution::Attributes
