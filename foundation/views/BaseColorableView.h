#pragma once
// Something that can be tinted.
#include "engine/Component.h"
#include "engine/Math.h"

namespace Corvane::Views::ColorableViews {

class BaseColorableView : public kiln::Component {
 public:
  virtual void SetColor(kiln::Color color) = 0;
};

}  // namespace Corvane::Views::ColorableViews
