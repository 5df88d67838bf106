#pragma once
// Placeholders and conditions over a game's attributes.
#include <string>

#include "analytics/attribution/AttributeValue.h"

namespace Quorvex::UserAttribution::Parse {

class IParseProvider {
 public:
  virtual ~IParseProvider() = default;
  // The value of one placeholder such as "[levelscount.sum, 7]"; the integer 0 when it
  // names no attribute.
  virtual Attributes::AttributeValue CalcAttribute(const std::string& placeholder) = 0;
  // Whether the condition holds; false, with an error log, when it cannot be evaluated.
  virtual bool ExecuteCondition(const std::string& condition) = 0;
};

}  // namespace Quorvex::UserAttribution::Parse
