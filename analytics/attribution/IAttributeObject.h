#pragma once
// The read side of a player attribute: its statistics, each a dynamically typed value
// (see the attribute kinds for which type each returns), and a copy limited to the
// newest day buckets. Clamped copies are only read, never written.
#include <memory>

#include "analytics/attribution/AttributeValue.h"

namespace Quorvex::UserAttribution::Attributes {

class IAttributeObject {
 public:
  virtual ~IAttributeObject() = default;
  virtual AttributeValue Get() = 0;
  virtual AttributeValue Min() = 0;
  virtual AttributeValue Max() = 0;
  virtual AttributeValue Avg() = 0;
  virtual AttributeValue Sum() = 0;
  virtual AttributeValue Count() = 0;
  // A copy over the newest `count` buckets (all of them when count is 0 or not
  // smaller than their number); single values copy themselves whatever the count.
  virtual std::unique_ptr<IAttributeObject> Clamp(int count) = 0;
};

}  // namespace Quorvex::UserAttribution::Attributes
