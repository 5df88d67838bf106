#pragma once
// The row templates of the UI constructor, registered as "UIConstructor/<root type>":
// a title, a button with its label and image, a toggle, an input field with or
// without a prescript, a dropdown, and the animated quest and prediction buttons.
#include "engine/Prefab.h"

namespace Corvane::Modules::UIConstructor {

class UIElementsTemplates {
 public:
  static void Register(kiln::PrefabRegistry& registry);
};

}  // namespace Corvane::Modules::UIConstructor
