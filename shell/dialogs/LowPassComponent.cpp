#include "shell/dialogs/LowPassComponent.h"

#include "engine/tween/Tweening.h"
#include "engine/tween/UiShortcuts.h"

namespace Corvane::Dialogs {

kiln::Tween LowPassComponent::Show() { return TweenCutoff(_minMaxHz.x, _durationShowHide.x); }

kiln::Tween LowPassComponent::Hide() { return TweenCutoff(_minMaxHz.y, _durationShowHide.y); }

kiln::Tween LowPassComponent::TweenCutoff(float hz, float duration) {
  if (!_audioMixer) return {};
  // Mixer tweens carry the mixer as their id, so every dialog's low-pass finds them.
  const kiln::AudioMixer* mixer = _audioMixer.get();
  kiln::Tweening::Kill(kiln::TweenId(mixer), true);
  kiln::Tween tween = kiln::DoSetFloat(_audioMixer, _key, hz, duration);
  tween.SetEase(_ease).SetId(kiln::TweenId(mixer));
  return tween;
}

}  // namespace Corvane::Dialogs
