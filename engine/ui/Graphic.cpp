/*
 * Looks up a graphic's rect and canvas from its object on each call; nothing is cached here.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace kiln {

RectTransform* Graphic::GetRectTransform() const { return kiln::GetRectTransform(GetGameObject()); }
Canvas* Graphic::GetCanvas() const { return GetGameObject().GetComponentInParent<Canvas>(); }

}  // namespace kiln
