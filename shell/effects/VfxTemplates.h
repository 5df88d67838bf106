#pragma once
// The game's effect templates and the effect pool built into a scene with them: the
// reward icon that flies to its counter, the quest step's icon, the quest bird's tap
// puff, and whatever other effect templates the caller names. The pool is one per scene (a second would be a duplicate singleton),
// so every effect template goes into this one.
#include <vector>

#include "engine/Prefab.h"
#include "engine/Scene.h"

namespace Corvane::Views::VFX {

class VfxTemplates {
 public:
  static constexpr const char* kCollectItemsPath = "Vfx/CollectItems";
  static constexpr const char* kCollectQuestItemsPath = "Vfx/CollectQuestItems";
  static constexpr const char* kQuestActivationPath = "Vfx/QuestActivation";

  static void Register(kiln::PrefabRegistry& registry);
  // The pool over the reward flight (registering it first when missing) and the
  // templates at `otherPaths` that are registered.
  static void BuildPool(kiln::Scene& scene, const std::vector<const char*>& otherPaths = {});
};

}  // namespace Corvane::Views::VFX
