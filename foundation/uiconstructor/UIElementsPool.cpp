/*
 * Loads the row templates at start-up and turns a root config into a configured row through the
 * base pool's lookup by root type.
 */
#include "foundation/uiconstructor/UIElementsPool.h"

namespace Corvane::Modules::UIConstructor {

void UIElementsPool::Awake() {
  dontDestroyOnLoad = true;
  // Filled before the base Awake, so poolItems() already has the templates if the base asks for
  // them there.
  shopItemsPoolItems = UIElementsPoolObjectList::Load(kResourcePoolListPath);
  BaseGameObjectPool::Awake();
}

ElementRoot::UIElementRoot* UIElementsPool::GetPoolItem(const ElementRoot::Configs::UIElementRootConfig& config,
                                                        kiln::Transform* parent) {
  ElementRoot::UIElementRoot* root = GetPoolItem(config.GetElementRootType(), parent);
  return root ? root->Configure(config) : nullptr;
}

}  // namespace Corvane::Modules::UIConstructor
