#pragma once
// One bucket of a composite series: a count and a sum (stored as
// {"Key": count, "Value": sum}).
#include "engine/Json.h"

namespace Quorvex::UserAttribution::Attributes {

struct CompositeValue {
  int Key = 0;
  double Value = 0.0;
  bool operator==(const CompositeValue&) const = default;
};
KILN_FIELDS(CompositeValue, Key, Value)

}  // namespace Quorvex::UserAttribution::Attributes
