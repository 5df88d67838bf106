/*
 * Serves sound requests from maps filled by the scene. Initialize indexes the listed action
 * controllers by their type, and effect requests go through that index, while music, cues and
 * ambient clips are looked up directly. PlayBackgroundMusic records the layer that
 * TransitBackgroundMusic later mutes, so a screen change calls the transition first and the next
 * screen's music after it.
 */
#include "shell/audio/AudioController.h"

#include "data/settings/GameSettings.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "foundation/AudioMixerExtensions.h"

namespace Corvane::Audio {

namespace {
constexpr const char* Tag = "[AudioController] ";
}

void AudioController::Initialize() {
  // Cleared first so that a repeated call keeps no controller that has left the list. If two
  // controllers share a type, the later one in the list wins.
  actionAudioSourcesMap_.clear();
  for (const auto& controller : actionAudioSources)
    if (controller) actionAudioSourcesMap_.insert_or_assign(controller->audioActionType, controller);
  ApplyMixerSwitches();
}

void AudioController::ApplyMixerSwitches() {
  auto& settings = Corvane::Models::Data::Settings::GameSettings::Instance().PlayerSystemSettings;
  Switch(soundGroup, kSoundKey, settings.SoundActivity());
  Switch(musicGroup, kMusicKey, settings.MusicActivity());
}

// The group serves only as the way to its mixer; the parameter name decides which volume is
// switched.
void AudioController::Switch(kiln::AudioMixerGroup* group, const char* parameter, bool isOn) {
  if (!group || !group->mixer) {
    kiln::Log::Warning(std::string(Tag) + "no mixer group for " + parameter);
    return;
  }
  if (!Corvane::Utils::AudioMixerExtensions::OnOff(*group->mixer, parameter, isOn))
    kiln::Log::Warning(std::string(Tag) + "mixer " + group->mixer->Name() + " does not expose " + parameter);
}

void AudioController::PlayAudioAction(AudioActionType audioAction, int index) {
  auto it = actionAudioSourcesMap_.find(audioAction);
  // Not logged, unlike a missing screen or chapter: an action type may have no sound.
  if (it == actionAudioSourcesMap_.end()) return;
  if (auto* controller = it->second.Get()) controller->Play(index);
}

void AudioController::StopAudioAction(AudioActionType audioAction) {
  auto it = actionAudioSourcesMap_.find(audioAction);
  if (it == actionAudioSourcesMap_.end()) return;
  if (auto* controller = it->second.Get()) controller->Stop();
}

void AudioController::PlayBackgroundMusic(Corvane::Screens::Screen screen) {
  auto it = backgroundAudioSources.find(screen);
  if (it == backgroundAudioSources.end() || !it->second) {
    kiln::Log::Warning(std::string(Tag) + "no background music for the screen " + kiln::EnumName(screen));
    return;
  }
  // The layer that was active before is not muted here. Unless a transition has muted it, it keeps
  // sounding under the new one.
  activeBackgroundAudioSource_ = it->second;
  it->second->Play(0);
}

void AudioController::TransitBackgroundMusic(ScreenTransitionType screenTransitionType) {
  auto it = backgroundTransitions.find(screenTransitionType);
  if (it == backgroundTransitions.end() || !it->second.TransitionAudioSource) {
    kiln::Log::Warning(std::string(Tag) + "no cue for the screen transition " +
                       std::to_string(static_cast<int>(screenTransitionType)));
    return;
  }
  const ScreenTransitionInfo& info = it->second;
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  // Mute marks the layer inactive during this call, before any fading. Without an active layer the
  // sequence begins with the cue.
  if (auto* active = activeBackgroundAudioSource_.Get()) sequence.Append(active->Mute(info.FadeDuration));
  sequence.Join(info.TransitionAudioSource->Play(0));
  // A layer already muted is skipped, since another Mute would restart its fade.
  if (auto* ambient = gameScreenAmbientAudionController.Get(); ambient && ambient->IsActive())
    sequence.Join(ambient->Mute(kAmbientFadeDuration));
}

void AudioController::PlayGameScreenAmbientMusic(int packId) {
  auto* ambient = gameScreenAmbientAudionController.Get();
  if (!ambient) {
    kiln::Log::Warning(std::string(Tag) + "no ambient layer");
    return;
  }
  auto it = gameScreenAmbientAudioClips.find(packId);
  if (it == gameScreenAmbientAudioClips.end() || !it->second) {
    kiln::Log::Warning(std::string(Tag) + "no ambient clip for the chapter " + std::to_string(packId));
    return;
  }
  ambient->Play(kAmbientFadeDuration, it->second);
}

}  // namespace Corvane::Audio
