#pragma once
// Clips its children to its rect: drawing, and pointer hits outside the rect, for
// everything below it. `showMaskGraphic` off hides the mask's own graphic but it
// still clips.
#include "engine/Component.h"

namespace kiln {

class Mask : public Component {
 public:
  bool showMaskGraphic = true;
};

}  // namespace kiln
