#include "shell/dialogs/LowPassComponent.h"

#include "engine/tween/Tweening.h"
#include "engine/tween/UiShortcuts.h"

namespace Corvane::Dialogs {

kiln::Tween LowPassComponent::Show() { return TweenCutoff(minMaxHz_.x, durationShowHide_.x); }

kiln::Tween LowPassComponent::Hide() { return TweenCutoff(minMaxHz_.y, durationShowHide_.y); }

kiln::Tween LowPassComponent::TweenCutoff(float hz, float duration) {
  if (!audioMixer_) return {};
  // Mixer tweens carry the mixer as their id, so every dialog's low-pass finds them.
  const kiln::AudioMixer* mixer = audioMixer_.get();
  kiln::Tweening::Kill(kiln::TweenId(mixer), true);
  kiln::Tween tween = kiln::DoSetFloat(audioMixer_, key_, hz, duration);
  tween.SetEase(ease_).SetId(kiln::TweenId(mixer));
  return tween;
}

}  // namespace Corvane::Dialogs
