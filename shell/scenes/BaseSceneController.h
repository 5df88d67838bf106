#pragma once
// Base of the two scene controllers: every frame it checks for a released back key
// and routes it: first to the top dialog; when no dialog took it, no full-screen
// tutorial shows and the first screen is ready, to the scene's own close step.
#include "engine/Component.h"

namespace Corvane::Scenes {

class BaseSceneController : public kiln::Component {
 public:
  virtual void OnBackPressed();

 protected:
  void Update() override;
  virtual void OnCloseScene() = 0;
};

}  // namespace Corvane::Scenes
