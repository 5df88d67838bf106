/*
 * Sets the rect to the sprite's size; collapsing the anchors makes the delta the whole size.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace kiln {

void Image::SetNativeSize() {
  if (!sprite_) return;
  RectTransform* rt = GetRectTransform();
  if (!rt) return;
  rt->SetAnchorMax(rt->AnchorMin());
  rt->SetSizeDelta({sprite_->rect.width, sprite_->rect.height});
}

}  // namespace kiln
