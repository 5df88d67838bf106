#pragma once
// A normally hidden HUD panel that slides in while a flight to it runs.
#include "engine/tween/Tween.h"

namespace Corvane::Views::VFX::Common::CollectItems {

class ITemporaryPanelVfxTarget {
 public:
  virtual ~ITemporaryPanelVfxTarget() = default;
  virtual kiln::Tween ShowPanel() = 0;
  virtual kiln::Tween HidePanel() = 0;
};

}  // namespace Corvane::Views::VFX::Common::CollectItems
