/*
 * Fills and empties the elements of a pooled row. ConstructElement collects the elements once the
 * template's objects exist, Configure then matches each to a config by element type, and the
 * pool's release hook resets them all. References whose element is gone are skipped.
 */
#include "foundation/uiconstructor/UIElementRoot.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Corvane::Modules::UIConstructor::ElementRoot {

void UIElementRoot::OnReleasePoolItem() {
  for (auto& element : childElements)
    if (auto* e = element.Get()) e->Release();
}

UIElementRoot* UIElementRoot::Configure(const Configs::UIElementRootConfig& rootConfig) {
  for (auto& element : childElements) {
    Elements::UIElement* e = element.Get();
    if (!e) continue;
    Elements::ConfigPtr config = rootConfig.Find(e->GetElementType());
    if (!config) {
      kiln::Log::Warning("[UIElementRoot] " + kiln::EnumName(rootConfig.GetElementRootType()) + " has no config for its " +
                         kiln::EnumName(e->GetElementType()) + " element; left as it is");
      // Clears whatever the element still shows or listens to, then the loop goes on, so one
      // absent config does not stop the others.
      e->Release();
      continue;
    }
    e->Configure(std::move(config));
  }
  // Returns the row itself so calls can be chained.
  return this;
}

void UIElementRoot::ConstructElement() {
  // Starting from an empty list means a repeated call does not enter elements twice.
  childElements.clear();
  // Templates are built inactive, so the objects' own switches decide.
  for (Elements::UIElement* e : GetGameObject().GetComponentsInChildren<Elements::UIElement>(true))
    if (e->GetGameObject().ActiveSelf()) childElements.emplace_back(e);
}

}  // namespace Corvane::Modules::UIConstructor::ElementRoot
