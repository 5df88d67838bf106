/*
 * Adds attributes to a table and turns a refused name into an exception.
 */
#include "analytics/attribution/AttributeHelper.h"

#include <stdexcept>

namespace Quorvex::UserAttribution::Attributes {

void AttributeHelper::BindAttribute(AttributeMap& attributes, const std::string& name,
                                    std::unique_ptr<IAttribute> attribute) {
  // Names differing only in case collide, so "Rewarded" after "rewarded" throws.
  if (!attributes.Add(kiln::Text::ToLower(name), std::move(attribute)))
    throw std::logic_error("[Attributes] The attribute " + name + " is registered twice");
}

}  // namespace Quorvex::UserAttribution::Attributes
