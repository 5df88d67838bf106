#pragma once
// Registers an attribute in a container's table.
#include <memory>
#include <string>

#include "analytics/attribution/IAttribute.h"

namespace Quorvex::UserAttribution::Attributes {

class AttributeHelper {
 public:
  // Adds the attribute under the lower-cased name. A name that is taken is a fault of
  // the registering code: it throws std::logic_error.
  static void BindAttribute(AttributeMap& attributes, const std::string& name, std::unique_ptr<IAttribute> attribute);
};

}  // namespace Quorvex::UserAttribution::Attributes
