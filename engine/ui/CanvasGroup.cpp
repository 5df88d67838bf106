/*
 * Answers what the enabled groups on an object and its ancestors say about alpha and input,
 * through one shared upward walk that each query gives its own visitor.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"

namespace kiln {
namespace {

template <class F>
void WalkGroups(const GameObject& object, F&& visit) {
  for (const GameObject* o = &object; o; o = o->Parent())
    for (auto* g : o->GetComponents<CanvasGroup>()) {
      if (!g->IsActiveAndEnabled()) continue;
      // The visitor runs first, so a group that ignores its parents still counts itself.
      if (!visit(*g) || g->ignoreParentGroups) return;
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  float a = 1;
  WalkGroups(object, [&](const CanvasGroup& g) {
    a *= g.alpha;
    return true;
  });
  return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool ok = true;
  // Returning the assigned switch ends the walk at the first group that is off.
  WalkGroups(object, [&](const CanvasGroup& g) { return ok = g.interactable; });
  return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
  bool ok = true;
  WalkGroups(object, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts; });
  return ok;
}

}  // namespace kiln
