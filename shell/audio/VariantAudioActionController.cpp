/*
 * Plays variants on pooled copies of a template source. Play takes a copy off the idle stack or
 * creates one, and a delayed call lasting the clip's length hands it to ReturnSource, which puts
 * it back. Busy copies are not in the pool, so it grows only when more clips overlap than it has
 * copies.
 */
#include "shell/audio/VariantAudioActionController.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/tween/Tweening.h"

namespace Corvane::Audio {

void VariantAudioActionController::Awake() {
  for (int i = 0; i < initAudioSourcePoolSize; ++i)
    if (auto* copy = CreateSourceCopy()) audioSourcePool_.push_back(copy);
}

kiln::AudioSource* VariantAudioActionController::CreateSourceCopy() {
  const kiln::AudioSource* source = audioSource.Get();
  if (!source) return nullptr;
  auto* object = kiln::GameObject::Create(source->GetGameObject().Name() + " (variant)", &GetTransform());
  // Switched off before the source is added, so an idle copy starts out inactive, just as
  // ReturnSource leaves it.
  object->SetActive(false);
  auto* copy = object->AddComponent<kiln::AudioSource>();
  copy->clip = source->clip;
  copy->volume = source->volume;
  copy->pitch = source->pitch;
  copy->loop = source->loop;
  copy->mute = source->mute;
  copy->outputAudioMixerGroup = source->outputAudioMixerGroup;
  copy->playOnAwake = false;  // it plays when asked, never by being switched on
  return copy;
}

void VariantAudioActionController::Play(int index) {
  const int count = static_cast<int>(audioClipVariants.size());
  if (count == 0) {
    kiln::Log::Warning("[Audio] " + std::string(kiln::EnumName(audioActionType)) + " has no clip variants; nothing plays");
    return;
  }
  if (index < 0) index = kiln::Random::Range(0, count);
  // The modulo wraps large indices: with three variants, index 7 plays variant 1.
  const kiln::AudioClipPtr& clip = audioClipVariants[static_cast<size_t>(index % count)];
  if (!clip) {
    kiln::Log::Warning("[Audio] " + std::string(kiln::EnumName(audioActionType)) + " variant " +
                       std::to_string(index % count) + " has no clip; nothing plays");
    return;
  }
  kiln::AudioSource* source = nullptr;
  // References whose source no longer exists are dropped on the way to a usable copy.
  while (!source && !audioSourcePool_.empty()) {
    source = audioSourcePool_.back().Get();
    audioSourcePool_.pop_back();
  }
  if (!source) source = CreateSourceCopy();
  if (!source) {
    kiln::Log::Warning("[Audio] " + std::string(kiln::EnumName(audioActionType)) + " has no audio source; nothing plays");
    return;
  }
  source->Stop();
  source->GetGameObject().SetActive(true);
  source->clip = clip;
  source->Play();
  kiln::Ref<VariantAudioActionController> self = this;
  kiln::Ref<kiln::AudioSource> played = source;
  kiln::Tweening::DelayedCall(
      clip->length, [self, played] {
        // The controller or the copy may be gone when the delay ends, so both are held as
        // references and checked.
        if (self) self->ReturnSource(played);
      },
      true);
}

void VariantAudioActionController::ReturnSource(kiln::Ref<kiln::AudioSource> source) {
  if (!source) return;
  // A copy inherits the template's loop flag; a looping one ends only through this stop.
  source->Stop();
  source->GetGameObject().SetActive(false);
  audioSourcePool_.push_back(source);
}

}  // namespace Corvane::Audio
