/*
 * The kinds of row, used as the pool key by UIElementRoot and by name in its log; explicit numbers
 * keep existing values fixed when one is added.
 */
#pragma once
#include "engine/EnumNames.h"

namespace Corvane::Modules::UIConstructor::ElementRoot {

KILN_ENUM(UIElementRootType, int, DebugTitle = 0, DebugButton = 1, DebugToggle = 2, DebugInputField = 3,
          DebugInputFieldWithPrescript = 4, DebugDropdown = 5, QuestActivationButton = 100, PredictionOpenButton = 101)

}  // namespace Corvane::Modules::UIConstructor::ElementRoot
