/*
 * Keeps the clock of a main clip and of the one-shots played over it, and announces each start to
 * the source's own listeners, then to those of all sources. Update moves both on and retires what
 * has run out.
 */
#include "engine/media/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"

namespace kiln {

void AudioSource::Play() {
  if (!clip) return;
  playing_ = true;
  paused_ = false;
  time_ = 0;
  OnPlay.Raise(*clip);
  AnyPlay().Raise(*this, *clip);
}

Event<AudioSource&, const AudioClip&>& AudioSource::AnyPlay() {
  static Event<AudioSource&, const AudioClip&> event;
  return event;
}

void AudioSource::Stop() {
  playing_ = paused_ = false;
  time_ = 0;
  oneShots_.clear();
}

void AudioSource::Pause() {
  if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  if (!oneShot || !IsActiveAndEnabled()) return;
  oneShots_.push_back({oneShot, volumeScale, oneShot->length});
  OnPlay.Raise(*oneShot);
  AnyPlay().Raise(*this, *oneShot);
}

void AudioSource::OnEnable() {
  // Only the first enable can start the clip by itself; started_ is set even when there was none.
  if (playOnAwake && !started_ && clip) Play();
  started_ = true;
}

void AudioSource::OnDisable() {
  playing_ = paused_ = false;
  oneShots_.clear();
}

void AudioSource::Update() {
  if (paused_) return;
  // Unscaled, so game time scale has no effect; a negative pitch still counts forward.
  float dt = Time::UnscaledDeltaTime() * std::fabs(pitch);
  for (auto& s : oneShots_) s.left -= dt;
  std::erase_if(oneShots_, [](const OneShot& s) { return s.left <= 0; });
  if (!playing_ || !clip) return;
  time_ += dt;
  if (time_ < clip->length) return;
  // Keeps the overshoot: 4.5 s into a 2 s clip continues at 0.5.
  if (loop && clip->length > 0) time_ = std::fmod(time_, clip->length);
  else {
    playing_ = false;
    time_ = 0;
  }
}

}  // namespace kiln
