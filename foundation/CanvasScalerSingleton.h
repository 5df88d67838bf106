#pragma once
// The UI canvas's reference size and the cut-out insets in canvas units.
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/CanvasScaler.h"
#include "foundation/IScreenHelper.h"
#include "foundation/KilnSingleton.h"

namespace Corvane::Screens {

class CanvasScalerSingleton : public Utils::Singletons::KilnSingleton<CanvasScalerSingleton> {
 public:
  kiln::Ref<kiln::CanvasScaler> canvasScaler;
  kiln::Rect rect;

  // The reference resolution; zero without a scaler.
  kiln::Vector2 Size() const;
  // Reference size per screen pixel; 1 on an axis where the screen has no size.
  kiln::Vector2 Ratio() const;
  SafeAreaHelper::Runtime::ScreenHelpers::IScreenHelper& SafeArea() const;
};

}  // namespace Corvane::Screens
