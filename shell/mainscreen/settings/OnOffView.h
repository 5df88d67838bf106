#pragma once
// Cross-fades between two looks: canvas group 0 is the on state, group 1 the off
// state. The new state's group fades in over 0.5 s (in-quint) while the other fades
// out (out-quint); a change during a fade stops the old fades where they are.
#include <array>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace Corvane::Views::MainScreen::Settings {

class OnOffView : public kiln::Component {
 public:
  static constexpr float FadeDuration = 0.5f;

  // Scene data.
  std::array<kiln::Ref<kiln::CanvasGroup>, 2> canvasGroups_;

  void ChangeAnimation(bool state);

 protected:
  void OnDestroy() override;

 private:
  std::array<kiln::Tween, 2> fades_;
};

}  // namespace Corvane::Views::MainScreen::Settings
