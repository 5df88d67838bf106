#pragma once
// The sound or music switch of the settings page: a UISwitch that also switches its
// mixer volume parameter (0 dB on, -80 dB off) and plays the switch sound on every
// tap (also an ignored one) and again when the change lands.
#include <string>

#include "engine/media/AudioMixer.h"
#include "shell/mainscreen/settings/UISwitch.h"

namespace Corvane::Views::MainScreen::Settings {

class SwitchOnOffSetting : public UISwitch {
 public:
  // Scene data: the exposed volume parameter, and the group whose mixer owns it.
  // Without a group, the audio controller's sound or music group of that parameter
  // is used.
  std::string keyVolumeMusic_;
  kiln::AudioMixerGroup* audioMixerGroup_ = nullptr;

  // Init, then the mixer to match the state.
  void ReInit(bool state, std::function<void(bool)> changeState);

  void OnClick() override;
  void OnSateChange() override;

 private:
  void SwitchMixer(bool isOn) const;
};

}  // namespace Corvane::Views::MainScreen::Settings
