/*
 * Builds the audio controller from its registered prefab and checks which clip names start for a
 * run of sound, music, transition and ambient requests. The template is registered first, then
 * loaded and instantiated, and listeners go on the audio sources before the first request so that
 * no start is missed. A second case asks for a clip with no file and expects a null result and a
 * warning.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "shell/audio/AudioCatalogue.h"
#include "shell/audio/AudioController.h"
#include "shell/audio/VariantAudioActionController.h"
#include "support/EngineFixture.h"

using Corvane::Audio::AudioActionType;
using Corvane::Audio::AudioCatalogue;
using Corvane::Audio::AudioController;
using Corvane::Audio::VariantAudioActionController;

namespace {

class SoundCatalogue : public testing_support::EngineTest {};

TEST_F(SoundCatalogue, TheBuiltInCatalogueBuildsAControllerThatPlaysItsClips) {
  AudioCatalogue::Register(engine.Prefabs());
  ASSERT_NE(kiln::Instantiate(*kiln::LoadPrefab(AudioCatalogue::kTemplatePath)), nullptr);
  AudioController* audio = AudioController::Instance();

  // The callbacks write into this list by reference. It is declared before the subscription bag,
  // so the bag is destroyed first.
  std::vector<std::string> played;
  kiln::SubscriptionBag subscriptions;
  for (auto* s : kiln::FindObjectsOfType<kiln::AudioSource>(true))
    subscriptions.Add(s->OnPlay.Add([&](const kiln::AudioClip& c) { played.push_back(c.name); }));

  auto variants = kiln::FindObjectsOfType<VariantAudioActionController>();
  ASSERT_EQ(variants.size(), 1u);
  ASSERT_EQ(variants[0]->audioClipVariants.size(), 3u);
  EXPECT_NEAR(variants[0]->audioClipVariants[0]->length, 0.1f, 1e-3);

  audio->PlayAudioAction(AudioActionType::Store, -1);
  audio->PlayBackgroundMusic(Corvane::Screens::Screen::Main);
  Frames(1);
  audio->TransitBackgroundMusic(AudioController::ScreenTransitionType::MainToGame);
  audio->PlayGameScreenAmbientMusic(0);
  Frames(1);
  EXPECT_EQ(played, (std::vector<std::string>{"ui_click", "music_main", "cue_transition", "ambient_forest"}));
  // Starts at 1 so that the 0 checked below has to come from the mixer.
  float sound = 1;
  EXPECT_TRUE(AudioCatalogue::Mixer()->GetFloat(AudioController::kSoundKey, sound));
  EXPECT_EQ(sound, 0);
}

TEST_F(SoundCatalogue, AClipWithoutItsFileIsLoggedAndLeftOut) {
  EXPECT_EQ(AudioCatalogue::LoadClip("no_such_clip"), nullptr);
  EXPECT_TRUE(log.ContainsWarning("no sound file for the clip no_such_clip"));
}

}  // namespace
