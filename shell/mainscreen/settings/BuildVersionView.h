#pragma once
// Writes "V.<app version>-<build number>" into the label on its object when created,
// then removes itself.
#include <string>

#include "engine/Component.h"

namespace Corvane::Views::MainScreen::Settings {

class BuildVersionView : public kiln::Component {
 public:
  static std::string VersionText();

 protected:
  void Awake() override;
};

}  // namespace Corvane::Views::MainScreen::Settings
