#pragma once
// The intro scene: a splash and a progress bar while "GameScene" loads in the
// background with its activation held back. The game scene is let in once the
// services object has finished its dependency check, the engine's online services
// have started (either way) and the load has reached 0.9. The back key does nothing
// here, not even close a dialog.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "shell/scenes/BaseSceneController.h"

namespace Corvane::Scenes {

class IntroSceneController : public BaseSceneController {
 public:
  static constexpr float kProgressValueToAllowSceneActivation = 0.9f;

  // Scene fields.
  kiln::Ref<kiln::Slider> progressbar;
  kiln::Ref<kiln::RichTextLabel> progressValueText;
  kiln::Ref<kiln::CanvasGroup> splashScreen;

  // Shows min(1, progress + 0.15) on the bar and in the label as a whole percent.
  void UpdateProgress(float progress);
  kiln::Routine LoadGameSceneAsync();

  void OnBackPressed() override {}

 protected:
  void Awake() override;
  void Start() override;
  void OnCloseScene() override {}
};

}  // namespace Corvane::Scenes
