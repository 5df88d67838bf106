#pragma once
// Device settings applied when the scene starts: the display's sleep, multi-touch
// input and the target frame rate.
#include "engine/Component.h"

namespace Corvane::Scenes {

class AppInitializeController : public kiln::Component {
 public:
  static constexpr int kFpsCount = 60;

  // Scene fields.
  bool neverSleep = true;
  bool multiTouchEnabled = false;

 protected:
  void Start() override;
};

}  // namespace Corvane::Scenes
