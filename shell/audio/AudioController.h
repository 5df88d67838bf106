#pragma once
// The one entry point for sound. Effects are asked for by AudioActionType and served
// by the action controller of that type; each screen has a background-music layer,
// each kind of screen change a cue, and the game screen an ambient layer per chapter.
// The player's sound and music switches set the two mixer groups' volume parameters
// to 0 dB or -80 dB. Controllers, clips, groups and maps are scene data.
//
// Scene data that lacks an entry (a screen, a transition or a chapter) is logged
// and that request is skipped.
#include <map>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioMixer.h"
#include "engine/tween/Tweening.h"
#include "foundation/KilnSingleton.h"
#include "shell/audio/AudioActionType.h"
#include "shell/audio/BaseAudioActionController.h"
#include "shell/audio/BaseBackgroundAudioController.h"
#include "shell/screens/Screen.h"

namespace Corvane::Audio {

class AudioController : public Corvane::Utils::Singletons::KilnSingleton<AudioController> {
 public:
  enum class ScreenTransitionType { MainToGame = 0, GameToMain = 1, LevelComplete = 2 };

  struct ScreenTransitionInfo {
    ScreenTransitionInfo(kiln::Ref<BaseBackgroundAudioController> transitionAudioSource, float fadeDuration)
        : TransitionAudioSource(std::move(transitionAudioSource)), FadeDuration(fadeDuration) {}
    // The layer that plays the cue.
    kiln::Ref<BaseBackgroundAudioController> TransitionAudioSource;
    // Seconds over which the current music fades out.
    float FadeDuration;
  };

  static constexpr float kAmbientFadeDuration = 0.3f;

  // Scene-assigned.
  std::map<Corvane::Screens::Screen, kiln::Ref<BaseBackgroundAudioController>> backgroundAudioSources;
  std::map<ScreenTransitionType, ScreenTransitionInfo> backgroundTransitions;
  kiln::Ref<BaseBackgroundAudioController> gameScreenAmbientAudionController;
  std::map<int, kiln::AudioClipPtr> gameScreenAmbientAudioClips;
  std::vector<kiln::Ref<BaseAudioActionController>> actionAudioSources;
  // The mixer groups of effects and of music; owned by their mixer asset, which
  // outlives the scene.
  kiln::AudioMixerGroup* soundGroup = nullptr;
  kiln::AudioMixerGroup* musicGroup = nullptr;

  static constexpr const char* kSoundKey = "SoundSettingsVolume";
  static constexpr const char* kMusicKey = "MusicSettingsVolume";

  // The type's controller plays with the index (-1: a random variant); a type
  // without a controller plays nothing.
  void PlayAudioAction(AudioActionType audioAction, int index = -1);
  void StopAudioAction(AudioActionType audioAction);
  // The screen's layer becomes the active one and plays without fade-in.
  void PlayBackgroundMusic(Corvane::Screens::Screen screen);
  // Fades the active layer out over the transition's fade while its cue plays, and
  // mutes a sounding ambient layer over 0.3 s. The active layer is left as it is:
  // the next screen's PlayBackgroundMusic changes it.
  void TransitBackgroundMusic(ScreenTransitionType screenTransitionType);
  // The chapter's ambient clip on the ambient layer, fading in over 0.3 s.
  void PlayGameScreenAmbientMusic(int packId);

  // Sets the effects group's switch (SoundActivity) and the music group's
  // (MusicActivity) from the player's system settings.
  void ApplyMixerSwitches();

  BaseBackgroundAudioController* ActiveBackgroundAudioSource() const { return activeBackgroundAudioSource_.Get(); }

 protected:
  void Initialize() override;

 private:
  static void Switch(kiln::AudioMixerGroup* group, const char* parameter, bool isOn);

  std::map<AudioActionType, kiln::Ref<BaseAudioActionController>> actionAudioSourcesMap_;
  kiln::Ref<BaseBackgroundAudioController> activeBackgroundAudioSource_;
};

}  // namespace Corvane::Audio
