#pragma once
// Plays the game's sounds through the sound device (SDL2), where the assets have
// them: a clip named "X" plays "<assets>/Audio/X.wav". Every start an audio source
// reports (Play, PlayOneShot, through AudioSource::AnyPlay) is mixed in at the
// source's volume; the sources that played are kept in a registry, and a sound stops
// when its source stops or goes away. With
// no device (headless runs, machines without sound) nothing opens and the sources
// only record their plays, as they always do.
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"

namespace kiln {

class AudioSource;
struct AudioClip;

class AudioOutput {
 public:
  AudioOutput() = default;
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // False, with the reason, when there is no sound device.
  bool Open(std::string& error);
  bool IsOpen() const { return device_ != 0; }
  // Drops the sounds of sources that stopped and the sources that went away.
  void Update();
  // Sources in the registry (those that played and still live, up to the last Update).
  size_t Sources() const { return sources_.size(); }
  // Voices playing now.
  size_t Playing() const;

 private:
  struct Voice {
    std::shared_ptr<const std::vector<float>> samples;  // interleaved stereo at the device rate
    size_t at = 0;
    float volume = 1;
    long long source = 0;
    bool oneShot = false;
  };
  void Started(AudioSource& source, const AudioClip& clip);
  std::shared_ptr<const std::vector<float>> Samples(const std::string& clip);
  static void Mix(void* self, unsigned char* stream, int length);

  unsigned device_ = 0;
  int rate_ = 48000;
  bool audioStarted_ = false;
  std::map<long long, Ref<AudioSource>> sources_;  // by instance id
  Subscription anyPlay_;
  std::map<std::string, std::shared_ptr<const std::vector<float>>> clips_;  // null: no such sound
  mutable std::mutex mutex_;  // the voices, shared with the device's thread
  std::vector<Voice> voices_;
};

}  // namespace kiln
