#pragma once
// Plays a clip, headless: the play position advances by the frame's unscaled time
// (sound does not slow with the time scale) times the pitch; a clip that is not
// looped stops at its end. One-shots play over whatever plays and are kept in
// OneShots() while they last. Every start of a sound raises OnPlay with its clip,
// then AnyPlay with the source and the clip (for a listener of every source, such as
// the sound device, that must not search the scenes for them).
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioMixer.h"

namespace kiln {

class AudioSource : public Component {
 public:
  AudioClipPtr clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;
  AudioMixerGroup* outputAudioMixerGroup = nullptr;  // owned by its mixer
  Event<const AudioClip&> OnPlay;
  static Event<AudioSource&, const AudioClip&>& AnyPlay();

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);

  bool IsPlaying() const { return playing_; }
  bool IsPaused() const { return paused_; }
  float PlaybackTime() const { return time_; }
  void SetPlaybackTime(float t) { time_ = t < 0 ? 0 : t; }

  struct OneShot {
    AudioClipPtr clip;
    float volumeScale = 1;
    float left = 0;
  };
  const std::vector<OneShot>& OneShots() const { return oneShots_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool playing_ = false, paused_ = false, started_ = false;
  float time_ = 0;
  std::vector<OneShot> oneShots_;
};

}  // namespace kiln
