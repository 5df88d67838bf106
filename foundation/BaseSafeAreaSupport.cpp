/*
 * Places a UI rect from its Offset and the safe-area insets of the chosen edges. Enabling the
 * component resolves the rect and runs the subclass's Calculate, which queries GetOffset one edge
 * at a time; one subclass writes the anchored position, the other the corner offsets.
 */
#include "foundation/BaseSafeAreaSupport.h"

#include "foundation/CanvasScalerSingleton.h"

namespace Corvane::Views::Utils::SafeAreaSupporting {

float BaseSafeAreaSupport::GetOffset(Direction direction) {
  auto& insets = Corvane::Screens::CanvasScalerSingleton::Instance()->SafeArea();
  switch (direction) {
    case Direction::Up: return insets.OffsetTop();
    case Direction::Down: return insets.OffsetBottom();
    case Direction::Left: return insets.OffsetLeft();
    case Direction::Right: return insets.OffsetRight();
    default: return 0;
  }
}

void BaseSafeAreaSupport::OnEnable() {
  if (!RectTransform) RectTransform = kiln::GetRectTransform(GetGameObject());
  if (RectTransform) Calculate();
}

void RectPositionSafeAreaSupport::Calculate() {
  kiln::RectTransform* rt = RectTransform.Get();
  if (!rt) return;
  // Chosen axes are overwritten rather than shifted, so repeated calls do not accumulate; an
  // unchosen axis keeps its value.
  kiln::Vector2 p = rt->AnchoredPosition();
  // With Offset 0 and a top inset of 40, y becomes -40; Down and Left add the inset instead.
  if (Has(Direction::Up)) p.y = Offset - GetOffset(Direction::Up);
  if (Has(Direction::Right)) p.x = Offset - GetOffset(Direction::Right);
  // Down wins over Up, Left over Right.
  if (Has(Direction::Down)) p.y = Offset + GetOffset(Direction::Down);
  if (Has(Direction::Left)) p.x = Offset + GetOffset(Direction::Left);
  rt->SetAnchoredPosition(p);
}

void StretchRectTransformSafeAreaSupport::Calculate() {
  kiln::RectTransform* rt = RectTransform.Get();
  if (!rt) return;
  // Opposite edges write different fields here, so Up and Down can both apply.
  kiln::Vector2 max = rt->OffsetMax(), min = rt->OffsetMin();
  if (Has(Direction::Up)) max.y = Offset - GetOffset(Direction::Up);
  if (Has(Direction::Right)) max.x = Offset - GetOffset(Direction::Right);
  if (Has(Direction::Down)) min.y = Offset + GetOffset(Direction::Down);
  if (Has(Direction::Left)) min.x = Offset + GetOffset(Direction::Left);
  if (Has(Direction::Up) || Has(Direction::Right)) rt->SetOffsetMax(max);
  if (Has(Direction::Down) || Has(Direction::Left)) rt->SetOffsetMin(min);
}

}  // namespace Corvane::Views::Utils::SafeAreaSupporting
