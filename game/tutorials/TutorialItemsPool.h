#pragma once
// The pool of the tutorial overlays' parts, keyed by CombineType; its templates are
// set in the scene and prefilled one at a time.
#include <vector>

#include "engine/Prefab.h"
#include "foundation/BaseGameObjectPool.h"
#include "game/tutorials/views/CombineView.h"

namespace Corvane::Tutorials {

class TutorialItemsPool : public Corvane::Models::Pool::BaseGameObjectPool<CombineView, TutorialItemsPool> {
 public:
  // Scene-assigned: the part templates.
  std::vector<kiln::Prefab*> tutorialPoolItems;

  template <class T>
  T* Get(CombineType type, kiln::Transform* parent) {
    return dynamic_cast<T*>(GetPoolItem(type, parent));
  }

 protected:
  std::vector<kiln::Prefab*> poolItems() const override { return tutorialPoolItems; }
  int CreateCount() const override { return 1; }
};

}  // namespace Corvane::Tutorials
