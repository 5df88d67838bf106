#pragma once
// Lays a group out at once instead of at the end of the frame: its horizontal
// layout, then its vertical one.
#include "engine/ui/LayoutGroup.h"

namespace Corvane::Utils {

class LayoutExtension {
 public:
  static void Recalculate(kiln::LayoutGroup& group) {
    group.CalculateLayoutInputHorizontal();
    group.SetLayoutHorizontal();
    group.CalculateLayoutInputVertical();
    group.SetLayoutVertical();
  }
};

}  // namespace Corvane::Utils
