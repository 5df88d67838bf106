/*
 * Fades two canvas groups in opposite directions and keeps the tweens so that they can be stopped.
 */
#include "shell/mainscreen/settings/OnOffView.h"

#include "engine/tween/UiShortcuts.h"

namespace Corvane::Views::MainScreen::Settings {

void OnOffView::ChangeAnimation(bool state) {
  // Otherwise an old fade would go on changing the same group against the new one.
  for (kiln::Tween& fade : fades_) fade.Kill();
  const size_t shown = state ? 0 : 1;
  for (size_t i = 0; i < canvasGroups_.size(); ++i) {
    kiln::CanvasGroup* group = canvasGroups_[i].Get();
    // An unset group is skipped; the other still fades.
    if (!group) continue;
    fades_[i] = kiln::DoFade(*group, i == shown ? 1.0f : 0.0f, FadeDuration)
                    .SetEase(i == shown ? kiln::Ease::InQuint : kiln::Ease::OutQuint);
  }
}

void OnOffView::OnDestroy() {
  for (kiln::Tween& fade : fades_) fade.Kill();
}

}  // namespace Corvane::Views::MainScreen::Settings
