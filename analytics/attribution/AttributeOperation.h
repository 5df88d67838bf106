#pragma once
// The statistic a condition placeholder asks of an attribute.
#include "engine/EnumNames.h"

namespace Quorvex::UserAttribution::Attributes {

KILN_ENUM(AttributeOperation, int, Get = 0, Min = 1, Max = 2, Avg = 3, Sum = 4, Count = 5)

}  // namespace Quorvex::UserAttribution::Attributes
