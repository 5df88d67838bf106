/*
 * The key that pairs a row's elements with their configs, numbered explicitly so additions shift
 * nothing.
 */
#pragma once
#include "engine/EnumNames.h"

namespace Corvane::Modules::UIConstructor::Elements::Base {

KILN_ENUM(UIElementType, int, Text = 0, Prescript = 1, Image = 2, Button = 3, Toggle = 4, InputField = 5, Dropdown = 6)

}  // namespace Corvane::Modules::UIConstructor::Elements::Base
