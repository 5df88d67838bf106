#pragma once
// The sound scene data as an asset: "Audio/audio_catalogue" lists per action type
// its clips (several: a variant controller), per screen its music (the game screen's
// clips play shuffled), the cue and fade of each screen transition and the ambient
// clip of each chapter. A clip named "X" is "Audio/X.wav"; its length is read from
// the file. The template "Audio/AudioController" builds the AudioController object
// with its controllers and a mixer exposing the sound and music switches.
//
// A missing or unreadable catalogue gives a controller without sounds; an entry
// with an unknown name or a clip without its file is logged and left out.
#include <string>

#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioMixer.h"

namespace Corvane::Audio {

class AudioCatalogue {
 public:
  static constexpr const char* kCataloguePath = "Audio/audio_catalogue";
  static constexpr const char* kTemplatePath = "Audio/AudioController";

  // Registers the template (again replaces it).
  static void Register(kiln::PrefabRegistry& registry);
  // Fills `root` with the controller and everything it drives.
  static void Build(kiln::GameObject& root);
  // The clip "Audio/<name>.wav" with its length; null (logged) without a readable file.
  static kiln::AudioClipPtr LoadClip(const std::string& name);
  // The mixer of the built controllers; it lives for the run.
  static const kiln::AudioMixerPtr& Mixer();
};

}  // namespace Corvane::Audio
