#pragma once
// A view that fades itself; nothing derives from it yet.
#include <functional>

#include "engine/Component.h"
#include "engine/tween/Ease.h"

namespace Corvane::Trash::Views {

class BaseAnimatableView : public kiln::Component {
 public:
  virtual void Fade(float alpha, float animationDuration, kiln::Ease ease, std::function<void()> onComplete) = 0;
};

}  // namespace Corvane::Trash::Views
