/*
 * Answers the Selectable queries that depend on the owning game object: whether a canvas group
 * permits interaction, and its rect.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace kiln {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(GetGameObject()); }
RectTransform* Selectable::GetRectTransform() const { return kiln::GetRectTransform(GetGameObject()); }

}  // namespace kiln
