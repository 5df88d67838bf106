#pragma once
// Keeps a UI rect clear of the cut-out on chosen edges: when enabled it takes its
// own rect when none is set and recomputes; it does not follow later changes.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Direction.h"

namespace Corvane::Views::Utils::SafeAreaSupporting {

using Direction = Corvane::Utils::KilnData::Direction;

class BaseSafeAreaSupport : public kiln::Component {
 public:
  Direction direction = Direction::None;
  // Distance kept from the screen edge before the inset is added.
  float Offset = 0;
  kiln::Ref<kiln::RectTransform> RectTransform;

  // The inset of one edge in canvas units; 0 for anything but a single edge.
  static float GetOffset(Direction direction);
  virtual void Calculate() = 0;

 protected:
  void OnEnable() override;
  bool Has(Direction d) const { return Corvane::Utils::KilnData::HasFlag(direction, d); }
};

class RectPositionSafeAreaSupport : public BaseSafeAreaSupport {
 public:
  void Calculate() override;
};

class StretchRectTransformSafeAreaSupport : public BaseSafeAreaSupport {
 public:
  void Calculate() override;
};

}  // namespace Corvane::Views::Utils::SafeAreaSupporting
