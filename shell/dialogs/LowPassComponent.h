#pragma once
// Muffles the game's sound while its dialog is up: tweens a low-pass cutoff exposed
// by the mixer down when the dialog shows and back up when it closes.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/media/AudioMixer.h"
#include "engine/tween/Tween.h"

namespace Corvane::Dialogs {

class LowPassComponent : public kiln::Component {
 public:
  // Template data. The mixer that owns the cutoff parameter (the mixer of the
  // dialog's mixer group) and the name of that exposed parameter, in Hz.
  kiln::AudioMixerPtr audioMixer_;
  std::string key_;
  // x: muffled cutoff, y: open cutoff (Hz).
  kiln::Vector2 minMaxHz_{215.0f, 22000.0f};
  // x: seconds to muffle, y: seconds to open.
  kiln::Vector2 durationShowHide_{0.3f, 0.3f};
  kiln::Ease ease_ = kiln::Ease::Linear;

  // Each first completes every tween running on the mixer, then starts its own.
  kiln::Tween Show();
  kiln::Tween Hide();

 private:
  kiln::Tween TweenCutoff(float hz, float duration);
};

}  // namespace Corvane::Dialogs
