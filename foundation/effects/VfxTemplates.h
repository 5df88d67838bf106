#pragma once
// The game's effect templates and the effect pool built into a scene with them: the
// reward icon that flies to its counter.
#include "engine/Prefab.h"
#include "engine/Scene.h"

namespace Corvane::Views::VFX {

class VfxTemplates {
 public:
  static constexpr const char* kCollectItemsPath = "Vfx/CollectItems";

  static void Register(kiln::PrefabRegistry& registry);
  // The pool over the registered templates (registering them first when missing).
  static void BuildPool(kiln::Scene& scene);
};

}  // namespace Corvane::Views::VFX
