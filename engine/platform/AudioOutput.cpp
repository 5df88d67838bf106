/*
 * Turns starts reported by audio sources into voices, each a shared sample buffer with its own
 * read position. Open subscribes to the starts, Started adds voices, Mix consumes them on SDL's
 * audio thread, and Update drops those whose source has stopped or gone. The mutex guards the
 * voices alone; Mix must not touch the clip cache or the source registry, which are used without
 * it.
 */
#include "engine/platform/AudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/media/AudioSource.h"

namespace kiln {

AudioOutput::~AudioOutput() {
  // Closing the device ends the callbacks before the voices and mutex they use are destroyed.
  if (device_) SDL_CloseAudioDevice(device_);
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOutput::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("no sound: ") + SDL_GetError();
    return false;
  }
  audioStarted_ = true;
  SDL_AudioSpec want{}, have{};
  want.freq = rate_;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &AudioOutput::Mix;
  want.userdata = this;
  // The final 0 allows no format changes, so SDL converts if the hardware differs and Mix can
  // count on stereo floats at rate_.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!device_) {
    error = std::string("no sound device: ") + SDL_GetError();
    return false;
  }
  // SDL opens devices paused; callbacks begin here.
  SDL_PauseAudioDevice(device_, 0);
  anyPlay_ = AudioSource::AnyPlay().Add([this](AudioSource& source, const AudioClip& clip) { Started(source, clip); });
  return true;
}

size_t AudioOutput::Playing() const {
  std::lock_guard lock(mutex_);
  return voices_.size();
}

std::shared_ptr<const std::vector<float>> AudioOutput::Samples(const std::string& clip) {
  // Failures are cached as null too, so a missing sound is looked up and logged once.
  if (auto it = clips_.find(clip); it != clips_.end()) return it->second;
  std::shared_ptr<const std::vector<float>> out;
  if (auto bytes = Resources::LoadBytes("Audio/" + clip + ".wav")) {
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    if (rw && SDL_LoadWAV_RW(rw, 1, &format, &data, &length)) {
      SDL_AudioCVT cvt;
      if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_F32SYS, 2, rate_) >= 0) {
        // Conversion happens in place, so the buffer must hold its largest intermediate size,
        // len_mult times the input.
        std::vector<Uint8> buffer(static_cast<size_t>(length) * static_cast<size_t>(std::max(1, cvt.len_mult)));
        std::memcpy(buffer.data(), data, length);
        cvt.buf = buffer.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) == 0) {
          // len_cvt is in bytes: 1000 bytes of 16-bit mono at 48000 Hz are 500 frames, which
          // become 4000 bytes, or 1000 floats.
          auto samples = std::make_shared<std::vector<float>>(static_cast<size_t>(cvt.len_cvt) / sizeof(float));
          std::memcpy(samples->data(), buffer.data(), samples->size() * sizeof(float));
          out = samples;
        }
      }
      SDL_FreeWAV(data);
    }
    if (!out) Log::Error("[AudioOutput] sound " + clip + " cannot be read: " + SDL_GetError());
  }
  clips_[clip] = out;
  return out;
}

void AudioOutput::Started(AudioSource& source, const AudioClip& clip) {
  sources_.try_emplace(source.InstanceId(), &source);
  // Loading and converting happen before the lock is taken, so the audio thread doesn't wait on
  // them.
  auto samples = Samples(clip.name);
  if (!samples || source.mute) return;
  // The event doesn't tell the two kinds of start apart, so it is inferred: the source's own clip,
  // playing at time 0, is a normal play. A clip started while the source is at 2.5 seconds counts
  // as a one-shot.
  bool oneShot = !(source.clip && source.clip.get() == &clip && source.IsPlaying() && source.PlaybackTime() == 0);
  std::lock_guard lock(mutex_);
  if (!oneShot)  // a new play of the source's own clip replaces the one before
    std::erase_if(voices_, [&](const Voice& v) { return v.source == source.InstanceId() && !v.oneShot; });
  voices_.push_back({samples, 0, source.volume, source.InstanceId(), oneShot});
}

void AudioOutput::Update() {
  if (!device_ || !Engine::HasCurrent()) return;
  // Dead references go first; voices whose source is no longer registered are then dropped below.
  std::erase_if(sources_, [](const auto& entry) { return !entry.second; });
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [&](const Voice& v) {
    auto it = sources_.find(v.source);
    if (it == sources_.end()) return true;
    AudioSource* s = it->second.Get();
    // A one-shot voice lasts while its source has at least one one-shot left, not necessarily the
    // same one.
    return !s || (!v.oneShot && !s->IsPlaying()) || (v.oneShot && s->OneShots().empty());
  });
}

void AudioOutput::Mix(void* self, unsigned char* stream, int length) {
  auto* out = static_cast<AudioOutput*>(self);
  auto* samples = reinterpret_cast<float*>(stream);
  size_t count = static_cast<size_t>(length) / sizeof(float);
  // Voices are added onto the buffer, so it must start silent.
  std::fill(samples, samples + count, 0.0f);
  std::lock_guard lock(out->mutex_);
  for (auto& v : out->voices_) {
    // Never reads past the clip: with 5000 samples and 2048 wanted per call, the calls mix 2048,
    // 2048 and 904, and the voice is then erased.
    size_t n = std::min(count, v.samples->size() - std::min(v.at, v.samples->size()));
    for (size_t i = 0; i < n; ++i) samples[i] += (*v.samples)[v.at + i] * v.volume;
    v.at += n;
  }
  std::erase_if(out->voices_, [](const Voice& v) { return v.at >= v.samples->size(); });
  // Clamped after summing, so 0.8 plus 0.7 comes out as 1.0.
  for (size_t i = 0; i < count; ++i) samples[i] = std::clamp(samples[i], -1.0f, 1.0f);
}

}  // namespace kiln
