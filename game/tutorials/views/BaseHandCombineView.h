#pragma once
// A hand of an overlay, at the setting's point; turned towards its look-at point and
// mirrored rather than upside down when it looks to the left half of the circle.
#include "game/tutorials/views/CombineView.h"

namespace Corvane::Tutorials {

class BaseHandCombineView : public CombineView {
 public:
  void ReInit(TutorialSetting& setting, TutorialView& parentView) override;
  // The signed angle in degrees, in the plane, from the x axis to `direction`.
  static float AngleFromXAxis(kiln::Vector3 direction);
};

// The tapping hand.
class HandClickCombineView : public BaseHandCombineView {
 public:
  CombineType GetCombineType() const override { return CombineType::HandClick; }
};

// The pointing hand.
class HandPointerCombineView : public BaseHandCombineView {
 public:
  CombineType GetCombineType() const override { return CombineType::HandPointer; }
};

}  // namespace Corvane::Tutorials
