#pragma once
// Makes its rectangle as high as one row per game language when started, keeping its
// width, then removes itself.
#include "engine/Component.h"

namespace Corvane::Views::MainScreen::Settings {

class LayoutChoiceLanguage : public kiln::Component {
 public:
  // Scene data.
  float heightOneElement = 90;

 protected:
  void Start() override;
};

}  // namespace Corvane::Views::MainScreen::Settings
