/*
 * Adds the mixer and a sound to the steps of the base switch. A tap enters through OnClick, which
 * starts the glide; when that ends, OnSateChange runs the callback first and then sets the mixer.
 */
#include "shell/mainscreen/settings/SwitchOnOffSetting.h"

#include "engine/Log.h"
#include "foundation/AudioMixerExtensions.h"
#include "shell/audio/AudioController.h"

namespace Corvane::Views::MainScreen::Settings {

using Corvane::Audio::AudioActionType;
using Corvane::Audio::AudioController;

namespace {
void PlaySwitchSound() {
  if (!AudioController::IsNull()) AudioController::Instance()->PlayAudioAction(AudioActionType::SettingsSwitch);
}
}  // namespace

void SwitchOnOffSetting::ReInit(bool state, std::function<void(bool)> changeState) {
  // Init calls nothing back, so the mixer has to be set separately, and no sound plays.
  Init(state, std::move(changeState));
  SwitchMixer(state);
}

void SwitchOnOffSetting::OnClick() {
  PlaySwitchSound();
  UISwitch::OnClick();
}

void SwitchOnOffSetting::OnSateChange() {
  UISwitch::OnSateChange();
  SwitchMixer(CurrentState());
  PlaySwitchSound();
}

void SwitchOnOffSetting::SwitchMixer(bool isOn) const {
  kiln::AudioMixerGroup* group = audioMixerGroup_;
  // An assigned group wins. Otherwise the music key picks the music group, and any other key the
  // sound group.
  if (!group && !AudioController::IsNull()) {
    AudioController* audio = AudioController::Instance();
    group = keyVolumeMusic_ == AudioController::kMusicKey ? audio->musicGroup : audio->soundGroup;
  }
  if (!group || !group->mixer) {
    kiln::Log::Warning("[SwitchOnOffSetting] no mixer for " + keyVolumeMusic_);
    return;
  }
  if (!Corvane::Utils::AudioMixerExtensions::OnOff(*group->mixer, keyVolumeMusic_, isOn))
    kiln::Log::Warning("[SwitchOnOffSetting] the mixer has no parameter " + keyVolumeMusic_);
}

}  // namespace Corvane::Views::MainScreen::Settings
