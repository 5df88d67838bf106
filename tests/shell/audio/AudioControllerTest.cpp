/*
 * Runs the action, background and game music controllers on hand-built scene objects and drives
 * them with short time steps. The fixture's helpers create sources, variant controllers and music
 * layers, and a listener on each watched source adds the name of every clip it starts to one
 * shared list that the tests compare. Controllers with scene data are filled while their object is
 * inactive and activated last. Clip lengths and tick sizes are chosen together, so changing one
 * usually means changing the other.
 */
#include <gtest/gtest.h>


#include "data/settings/GameSettings.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "shell/audio/AudioController.h"
#include "shell/audio/GameScreenBackgroundAudioController.h"
#include "shell/audio/VariantAudioActionController.h"
#include "support/EngineFixture.h"

using Corvane::Audio::AudioActionType;
using Corvane::Audio::AudioController;
using Corvane::Audio::BaseAudioActionController;
using Corvane::Audio::BaseBackgroundAudioController;
using Corvane::Audio::GameScreenBackgroundAudioController;
using Corvane::Audio::VariantAudioActionController;
using Corvane::Screens::Screen;
using Transition = AudioController::ScreenTransitionType;

namespace {

// Shared helpers and the list of started clips. Objects made here are not kept by the fixture,
// only the subscriptions are.
class Audio : public testing_support::EngineTest {
 protected:
  kiln::AudioSource* Source(const std::string& name, kiln::Transform* parent = nullptr) {
    // Play on awake is turned off so that a start in the list can only come from the controller
    // being tested.
    auto* s = kiln::GameObject::Create(name, parent)->AddComponent<kiln::AudioSource>();
    s->playOnAwake = false;
    return s;
  }

  // Three variants of SelectCharacter; every start of a copy is listed by clip name.
  VariantAudioActionController* Variants(int clips, int poolSize = 1) {
    auto* object = kiln::GameObject::Create("variants");
    // The object stays inactive until the type, template source, pool size and clips are set,
    // because the controller builds its copies from them when it is activated.
    object->SetActive(false);
    auto* v = object->AddComponent<VariantAudioActionController>();
    v->audioActionType = AudioActionType::SelectCharacter;
    v->audioSource = Source("template", &object->GetTransform());
    v->initAudioSourcePoolSize = poolSize;
    // Clips are named by index, v0, v1 and so on, and last 0.5 s, which is the length the pool
    // test waits out.
    for (int i = 0; i < clips; ++i) v->audioClipVariants.push_back(kiln::AudioClip::Create("v" + std::to_string(i), 0.5f));
    object->SetActive(true);
    return v;
  }

  // Lists the clips the variant copies start.
  void Watch(VariantAudioActionController* v) {
    // Only the sources that exist at this moment get a listener. A copy the pool adds later would
    // play unlisted, so the tests that call this give the pool at least as many copies as they
    // make plays.
    for (auto* s : v->GetGameObject().GetComponentsInChildren<kiln::AudioSource>(true))
      subscriptions.Add(s->OnPlay.Add([this](const kiln::AudioClip& c) { played.push_back(c.name); }));
  }

  // The default length of 100 s outlasts every tick in these tests, so a layer that stops was
  // stopped by the controller and did not run out.
  BaseBackgroundAudioController* Layer(const std::string& name, float length = 100) {
    auto* l = kiln::GameObject::Create(name)->AddComponent<BaseBackgroundAudioController>();
    l->backgroundAudioSource = Source(name + " source", &l->GetTransform());
    l->backgroundAudioSource->clip = kiln::AudioClip::Create(name + " music", length);
    return l;
  }

  // The controller is built inactive so its scene data is in place before creation.
  AudioController* Controller(const std::function<void(AudioController&)>& fill) {
    auto* object = kiln::GameObject::Create("audio");
    object->SetActive(false);
    auto* c = object->AddComponent<AudioController>();
    fill(*c);
    object->SetActive(true);
    // Returns the registered instance instead of the local pointer, so a controller that failed to
    // register itself on activation shows up in the calling test.
    return AudioController::Instance();
  }

  std::vector<std::string> played;
  // Declared after the list it feeds, so the listeners are dropped before the list is destroyed.
  kiln::SubscriptionBag subscriptions;
};

TEST_F(Audio, IndexedVariantsPlayInOrderAndWrap) {
  auto* v = Variants(3, 5);
  Watch(v);
  // The index wraps by the number of clips: with three clips, 3 gives v0 and 4 gives v1.
  for (int i = 0; i < 5; ++i) v->Play(i);
  EXPECT_EQ(played, (std::vector<std::string>{"v0", "v1", "v2", "v0", "v1"}));
}

TEST_F(Audio, RandomVariantsReachTheLastOneAndASingleVariantAlwaysPlays) {
  // The fixed seed makes the sequence below repeatable. Drawing more or fewer random numbers per
  // play, or drawing them in another order, changes the expected list.
  kiln::Random::Seed(7);
  auto* v = Variants(3, 40);
  Watch(v);
  for (int i = 0; i < 8; ++i) v->Play(-1);
  // The v2 entries show that the upper end of the random range is reached. Repeats such as v0, v0
  // are allowed.
  EXPECT_EQ(played, (std::vector<std::string>{"v0", "v0", "v2", "v0", "v1", "v2", "v2", "v1"}));

  played.clear();
  auto* single = Variants(1, 3);
  Watch(single);
  for (int i = 0; i < 3; ++i) single->Play(-1);
  EXPECT_EQ(played, (std::vector<std::string>{"v0", "v0", "v0"}));
}

TEST_F(Audio, BusyCopiesOverlapThePoolGrowsAndShrinksBackAsClipsEnd) {
  auto* v = Variants(2, 1);
  v->Play(0);
  // The first clip is still running, so the second play needs another source. The pool started
  // with one and has to grow.
  v->Play(0);
  auto copies = v->GetGameObject().GetComponentsInChildren<kiln::AudioSource>(true);
  int playing = 0;
  for (auto* s : copies) playing += s->IsPlaying();
  EXPECT_EQ(playing, 2);
  EXPECT_EQ(v->IdleSourceCount(), 0u);
  // At 0.6 s both 0.5 s clips are over. The short second tick gives the controller another update
  // in which to take the sources back.
  Tick(0.6f);
  Tick(0.1f);
  // Both sources are idle again, including the one added when the pool of one was exhausted.
  EXPECT_EQ(v->IdleSourceCount(), 2u);
}

TEST_F(Audio, ZeroVariantsPlayNothingAndLogIt) {
  auto* v = Variants(0);
  v->Play(-1);
  // An index cannot be wrapped by a count of zero, so the empty list has to be caught before the
  // index is used, for a fixed index as well as for the random -1.
  v->Play(4);
  EXPECT_TRUE(log.ContainsWarning("has no clip variants"));
}

TEST_F(Audio, RequestsReachTheControllerOfTheirTypeOnly) {
  auto* v = Variants(2, 2);
  Watch(v);
  auto* c = Controller([&](AudioController& a) { a.actionAudioSources = {v}; });
  c->PlayAudioAction(AudioActionType::SelectCharacter, 1);
  c->PlayAudioAction(AudioActionType::Store, 0);  // no controller: nothing
  c->StopAudioAction(AudioActionType::Store);
  EXPECT_EQ(played, (std::vector<std::string>{"v1"}));
}

// Columns: sound switch, music switch, expected SoundSettingsVolume, MusicSettingsVolume.
struct SwitchCase {
  bool sound, music;
  float soundDb, musicDb;
};
// Each row runs as its own test with a fresh fixture. The rows cover all four switch combinations,
// so swapped sound and music parameters would fail the two mixed rows.
class AudioSwitches : public Audio, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(AudioSwitches, MixerParametersFollowThePlayersSwitches) {
  auto& system = Corvane::Models::Data::Settings::GameSettings::Instance().PlayerSystemSettings;
  // The switches are set before the controller exists, so this checks the values it applies on
  // creation, not its reaction to a later change.
  system.SoundActivity(GetParam().sound);
  system.MusicActivity(GetParam().music);
  kiln::AudioMixer mixer;
  // Both parameters start at 5, which no row expects, so a parameter the controller never writes
  // fails the comparison.
  mixer.ExposeParameter(AudioController::kSoundKey, 5);
  mixer.ExposeParameter(AudioController::kMusicKey, 5);
  Controller([&](AudioController& a) {
    a.soundGroup = mixer.AddGroup("Sound");
    a.musicGroup = mixer.AddGroup("Music");
  });
  float sound = 1, music = 1;
  // The parameter names are written out here instead of using the constants, so changing a
  // constant's text breaks this test. The text has to match the name the mixer exposes.
  ASSERT_TRUE(mixer.GetFloat("SoundSettingsVolume", sound));
  ASSERT_TRUE(mixer.GetFloat("MusicSettingsVolume", music));
  EXPECT_EQ(sound, GetParam().soundDb);
  EXPECT_EQ(music, GetParam().musicDb);
}

INSTANTIATE_TEST_SUITE_P(All, AudioSwitches,
                         ::testing::Values(SwitchCase{true, true, 0, 0}, SwitchCase{false, true, -80, 0},
                                           SwitchCase{true, false, 0, -80}, SwitchCase{false, false, -80, -80}));

TEST_F(Audio, ATransitionStopsTheOldMusicWhenItsFadeEndsAndPlaysTheCue) {
  auto* main = Layer("main");
  auto* game = Layer("game");
  auto* cue = Layer("cue");
  auto* c = Controller([&](AudioController& a) {
    a.backgroundAudioSources = {{Screen::Main, main}, {Screen::Game, game}};
    // The entry pairs the cue layer with a fade of 1.0 s for the music that is ending.
    a.backgroundTransitions.insert({Transition::GameToMain, {cue, 1.0f}});
  });
  c->PlayBackgroundMusic(Screen::Game);
  Frames(2);
  EXPECT_TRUE(game->backgroundAudioSource->IsPlaying());
  EXPECT_EQ(c->ActiveBackgroundAudioSource(), game);

  c->TransitBackgroundMusic(Transition::GameToMain);
  // The layer counts as inactive from the start of the fade, while its source plays on until the
  // fade is over. The two states must not be treated as one.
  EXPECT_FALSE(game->IsActive());
  // Half way through the 1.0 s fade the old music and the cue sound together. The next tick brings
  // the total to 1.1 s, past the end of the fade.
  Tick(0.5f);
  EXPECT_TRUE(game->backgroundAudioSource->IsPlaying());
  EXPECT_TRUE(cue->backgroundAudioSource->IsPlaying());
  Tick(0.6f);
  EXPECT_FALSE(game->backgroundAudioSource->IsPlaying());
  EXPECT_EQ(c->ActiveBackgroundAudioSource(), game);  // until the next screen plays its own
}

TEST_F(Audio, APlayThatOvertakesAMuteKeepsTheMusicOn) {
  auto* layer = Layer("game");
  layer->Play(0);
  Frames(1);
  layer->Mute(1.0f);
  Tick(0.3f);
  // The new play comes 0.3 s into a 1.0 s mute. It has to cancel the stop waiting at the end of
  // that fade and bring the volume back up.
  layer->Play(0);
  // These ticks reach 1.4 s after the mute began, well past the point where it would have stopped
  // the source.
  Tick(1.0f);
  Tick(0.1f);
  EXPECT_TRUE(layer->backgroundAudioSource->IsPlaying());
  EXPECT_FLOAT_EQ(layer->backgroundAudioSource->volume, 1.0f);
}

TEST_F(Audio, ScreensTransitionsAndChaptersWithoutEntriesAreLoggedAndSkipped) {
  auto* ambient = Layer("ambient");
  auto* c = Controller([&](AudioController& a) { a.gameScreenAmbientAudionController = ambient; });
  // None of the three requests has an entry to use. Each must log a warning and return without
  // touching a layer. The transition is logged by its enum number, 2, and the screen by name.
  c->PlayBackgroundMusic(Screen::Main);
  c->TransitBackgroundMusic(Transition::LevelComplete);
  c->PlayGameScreenAmbientMusic(4);
  EXPECT_TRUE(log.ContainsWarning("no background music for the screen Main"));
  EXPECT_TRUE(log.ContainsWarning("no cue for the screen transition 2"));
  EXPECT_TRUE(log.ContainsWarning("no ambient clip for the chapter 4"));
  EXPECT_FALSE(ambient->IsActive());
}

TEST_F(Audio, GameMusicRunsThroughItsShuffledClipsWhileActiveAndStopsChoosingOnceMuted) {
  auto* object = kiln::GameObject::Create("game music");
  auto* g = object->AddComponent<GameScreenBackgroundAudioController>();
  g->backgroundAudioSource = Source("game source", &object->GetTransform());
  for (auto n : {"a", "b", "c"}) g->backgroundClips.push_back(kiln::AudioClip::Create(n, 0.2f));
  subscriptions.Add(g->backgroundAudioSource->OnPlay.Add([this](const kiln::AudioClip& c) { played.push_back(c.name); }));
  g->Play(0);
  Frames(1);
  // The index starts at 0 and moves on before each clip: the second shuffled clip comes first.
  const auto& order = g->ShuffledClips();
  ASSERT_EQ(g->backgroundAudioSource->clip, order[1]);
  // Drops the first clip, order[1], so the list now begins with the clip that follows it.
  played.clear();
  // Forty ticks of 0.05 s make 2 s, ten times the clip length of 0.2 s, which leaves ample room
  // for the four starts needed below.
  for (int i = 0; i < 40; ++i) Tick(0.05f);
  ASSERT_GE(played.size(), 4u);
  // Continues from order[1]: the starts are order[2], order[0], order[1], order[2]. The same
  // shuffled order is used again after the wrap.
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(played[i], order[(i + 2) % 3]->name) << i;

  g->Mute(0);
  Frames(2);
  size_t after = played.size();
  // One more second is five clip lengths, so a controller still choosing clips would add to the
  // list.
  for (int i = 0; i < 20; ++i) Tick(0.05f);
  EXPECT_EQ(played.size(), after);
}

TEST_F(Audio, GameMusicWithoutClipsStaysSilent) {
  auto* g = kiln::GameObject::Create("game music")->AddComponent<GameScreenBackgroundAudioController>();
  g->backgroundAudioSource = Source("game source", &g->GetTransform());
  g->Play(0);
  // Several frames run so that an update that picks the next clip also meets the empty list, not
  // just the call to play.
  Frames(5);
  EXPECT_FALSE(g->backgroundAudioSource->IsPlaying());
  EXPECT_TRUE(log.ContainsWarning("has no background clips"));
}

}  // namespace
