#pragma once
// The dynamically typed value a player attribute reads as: an integer, a double, a
// boolean or a text; empty (std::monostate) when there is no value at all.
#include <string>
#include <variant>

namespace Quorvex::UserAttribution::Attributes {

using AttributeValue = std::variant<std::monostate, int, double, bool, std::string>;

// The value as a number: integers and doubles as they are, booleans 1 or 0, texts
// and the empty value 0.
double AttributeNumber(const AttributeValue& value);

}  // namespace Quorvex::UserAttribution::Attributes
