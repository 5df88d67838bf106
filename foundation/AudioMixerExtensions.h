#pragma once
// Switches a mixer group on or off through its exposed volume parameter.
#include <string>

#include "engine/media/AudioMixer.h"

namespace Corvane::Utils {

class AudioMixerExtensions {
 public:
  static constexpr float kOnVolume = 0;     // dB
  static constexpr float kOffVolume = -80;  // dB: silent
  // False when the mixer has no such exposed parameter.
  static bool OnOff(kiln::AudioMixer& mixer, const std::string& parameterName, bool isOn) {
    return mixer.SetFloat(parameterName, isOn ? kOnVolume : kOffVolume);
  }
};

}  // namespace Corvane::Utils
