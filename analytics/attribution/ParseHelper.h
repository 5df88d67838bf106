#pragma once
// The operation words of a placeholder path.
#include <string>

#include "analytics/attribution/AttributeOperation.h"

namespace Quorvex::UserAttribution::Parse {

class ParseHelper {
 public:
  // "min", "max", "avg", "sum", "count" (exact, lower case) give their operation and
  // true; any other text gives Get and false.
  static bool IsOperation(const std::string& text, Attributes::AttributeOperation& operation);
};

}  // namespace Quorvex::UserAttribution::Parse
