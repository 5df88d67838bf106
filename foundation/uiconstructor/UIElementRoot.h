#pragma once
// A constructed row: a pooled template under its root type with its elements in
// order. Configure hands each element the root config's entry for its type; an
// element whose type has no entry is skipped (and stays reset) with a log line.
// Returning the row to its pool releases every element.
#include <vector>

#include "engine/Object.h"
#include "engine/media/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "foundation/BasePoolItem.h"
#include "foundation/uiconstructor/UIElement.h"
#include "foundation/uiconstructor/UIElementRootConfigs.h"

namespace Corvane::Modules::UIConstructor::ElementRoot {

class UIElementRoot : public Corvane::Models::Pool::BasePoolItem {
 public:
  // Template data.
  UIElementRootType elementRootType = UIElementRootType::DebugTitle;
  std::vector<kiln::Ref<Elements::UIElement>> childElements;

  Corvane::Models::Pool::PoolKey GetKey() const override { return elementRootType; }

  UIElementRoot* Configure(const Configs::UIElementRootConfig& rootConfig);
  // Refills childElements with the elements on this object and its active descendants.
  void ConstructElement();
  bool CanShowChildElements() const { return !childElements.empty(); }

 protected:
  // Returning the row releases every element.
  void OnReleasePoolItem() override;
};

// A row whose button plays a skeletal animation (the quest activation and the
// prediction opening).
class AnimatedButton : public UIElementRoot {
 public:
  kiln::Ref<kiln::Button> button;
  kiln::Ref<kiln::SkeletonGraphic> buttonSkeleton;

  kiln::Button* Button() const { return button.Get(); }
  kiln::SkeletonGraphic* ButtonSkeleton() const { return buttonSkeleton.Get(); }
};

}  // namespace Corvane::Modules::UIConstructor::ElementRoot
