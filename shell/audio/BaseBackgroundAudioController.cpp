/*
 * Fades one source up or down, using a counter to settle overlapping requests. Mute and Play each
 * raise take_ and give the new number to their callbacks, which act only while it is current.
 * After Play (1), Mute (2) and Play (3), the fade and the stop of take 2 do nothing.
 */
#include "shell/audio/BaseBackgroundAudioController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Corvane::Audio {

kiln::Tween BaseBackgroundAudioController::Fade(float end, float duration, unsigned take) {
  kiln::Ref<BaseBackgroundAudioController> self = this;
  kiln::Ref<kiln::AudioSource> source = backgroundAudioSource;
  return kiln::Tweening::To<float>(
             [source] { return source ? source->volume : 0.0f; },
             [self, source, take](float v) {
               if (self && source && self->take_ == take) source->volume = v;
             },
             end, duration)
      .SetTarget(source.Get());
}

kiln::Tween BaseBackgroundAudioController::Mute(float fadeDuration) {
  // Cleared before the fade so that a subclass polling IsActive starts no further clip while the
  // music dies away.
  isActive_ = false;
  const unsigned take = ++take_;
  if (!backgroundAudioSource) {
    kiln::Log::Warning("[Audio] " + GetGameObject().Name() + " has no background source to mute");
    // An empty sequence lets callers append or join the result without a check.
    return kiln::Tweening::NewSequence();
  }
  kiln::Ref<BaseBackgroundAudioController> self = this;
  kiln::Tween fade = Fade(0.0f, fadeDuration, take);
  fade.OnComplete([self, take] {
    if (self && self->take_ == take && self->backgroundAudioSource) self->backgroundAudioSource->Stop();
  });
  return fade;
}

kiln::Tween BaseBackgroundAudioController::Play(float fadeDuration, kiln::AudioClipPtr clip) {
  isActive_ = true;
  const unsigned take = ++take_;
  kiln::AudioSource* source = backgroundAudioSource.Get();
  if (!source) {
    kiln::Log::Warning("[Audio] " + GetGameObject().Name() + " has no background source to play");
    return kiln::Tweening::NewSequence();
  }
  if (clip) source->clip = std::move(clip);
  kiln::Ref<BaseBackgroundAudioController> self = this;
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  // The clip is set at once, but the source starts only when the sequence runs this callback.
  sequence.AppendCallback([self, take] {
    if (self && self->take_ == take && self->backgroundAudioSource) self->backgroundAudioSource->Play();
  });
  sequence.Append(Fade(1.0f, fadeDuration, take));
  return sequence;
}

}  // namespace Corvane::Audio
