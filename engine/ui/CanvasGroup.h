#pragma once
// Alpha and input switches for a whole subtree. Groups multiply their alpha down the
// hierarchy and combine their switches (any group off turns the subtree off) until
// a group with `ignoreParentGroups` starts afresh.
#include "engine/Component.h"

namespace kiln {

class GameObject;

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // What the groups above and on `object` say, enabled groups only.
  static float EffectiveAlpha(const GameObject& object);
  static bool AllowsInteraction(const GameObject& object);
  static bool AllowsRaycasts(const GameObject& object);
};

}  // namespace kiln
