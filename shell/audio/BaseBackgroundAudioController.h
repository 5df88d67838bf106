#pragma once
// One layer of background music on its own source: fades in when played, fades out
// and stops when muted. Each Mute or Play takes over the source: fades started by an
// earlier call stop writing (also inside a caller's sequence), so a mute that is
// overtaken by a play never turns the new music down or stops it.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/tween/Tweening.h"

namespace Corvane::Audio {

class BaseBackgroundAudioController : public kiln::Component {
 public:
  // Scene-assigned.
  kiln::Ref<kiln::AudioSource> backgroundAudioSource;

  // Whether this layer is meant to be sounding.
  bool IsActive() const { return isActive_; }

  // Not active at once; the volume fades to 0 over `fadeDuration` seconds, then the
  // source stops. Returns the fade.
  kiln::Tween Mute(float fadeDuration);
  // Active at once; a given clip becomes the source's clip; returns a sequence that
  // starts the source and fades its volume to 1 over `fadeDuration` (0: at once).
  kiln::Tween Play(float fadeDuration, kiln::AudioClipPtr clip = nullptr);

 private:
  // A fade of the source's volume to `end` that writes only while `take` is current.
  kiln::Tween Fade(float end, float duration, unsigned take);

  bool isActive_ = false;
  unsigned take_ = 0;  // grows with every Mute and Play
};

}  // namespace Corvane::Audio
