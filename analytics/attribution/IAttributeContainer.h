#pragma once
// The attributes a game registers with the library, by lower-case name.
#include "analytics/attribution/IAttribute.h"

namespace Quorvex::UserAttribution::Attributes {

class IAttributeContainer {
 public:
  virtual ~IAttributeContainer() = default;
  virtual AttributeMap& Attributes() = 0;
};

}  // namespace Quorvex::UserAttribution::Attributes
