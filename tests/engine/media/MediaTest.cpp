/*
 * Runs the media components on a simulated frame clock and checks what they report and when.
 * RunFor takes a span and a frame length, so a test steps to just before and just after the moment
 * something is due. Results arrive through listeners that add to a list of calls, whose order is
 * then compared. Subscriptions are held in subs or in a local variable while the test needs them.
 * The mixer and material tests need no frames, as they only store values.
 */
#include <gtest/gtest.h>

#include "engine/media/Animator.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Material.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/SkeletonAnimation.h"
#include "engine/Time.h"
#include "support/EngineFixture.h"
#include "support/HostileJson.h"

namespace {

using testing_support::Recorder;
using Calls = std::vector<std::string>;

class MediaTest : public testing_support::EngineTest {
 protected:
  // Two animations with known timing: open lasts 1 second with a sound event halfway, and idle
  // lasts 0.5 seconds with no events.
  kiln::SkeletonDataAssetPtr Data() {
    return kiln::SkeletonDataAsset::FromJson("curtain", R"({"animations": {
      "open": {"duration": 1.0, "events": [{"name": "sound", "time": 0.5, "string": "whoosh"}]},
      "idle": {"duration": 0.5}}})");
  }
  // The asset has to be assigned before Initialize, and the listeners are added to the state that
  // exists after it. They hear every track, so a test can follow one ordered list.
  kiln::SkeletonAnimation* Skeleton() {
    auto* s = kiln::GameObject::Create("Curtain")->AddComponent<kiln::SkeletonAnimation>();
    s->skeletonDataAsset = Data();
    s->Initialize(true);
    auto& st = s->GetAnimationState();
    subs += st.Start.Add([this](kiln::TrackEntry& e) { rec("start " + e.AnimationName()); });
    subs += st.Complete.Add([this](kiln::TrackEntry& e) { rec("complete " + e.AnimationName()); });
    subs += st.End.Add([this](kiln::TrackEntry& e) { rec("end " + e.AnimationName()); });
    subs += st.OnEvent.Add([this](kiln::TrackEntry&, const kiln::SkeletonEventData& ev) {
      rec("event " + ev.name + " " + ev.stringValue);
    });
    return s;
  }
  Recorder rec;
  // Declared after rec and so destroyed before it, since the listeners write to rec.
  kiln::SubscriptionBag subs;
};

TEST_F(MediaTest, ASkeletalAnimationRaisesItsEventsOnTheFrameClock) {
  auto& st = Skeleton()->GetAnimationState();
  st.SetAnimation(0, "open", false);
  EXPECT_EQ(rec.calls, (Calls{"start open"}));
  // Stops at 0.4, short of the event at 0.5. The next runs reach 0.6, past the event, and 1.1,
  // past the end.
  engine.RunFor(0.4, 0.1f);
  EXPECT_EQ(rec.calls.size(), 1u);
  engine.RunFor(0.2, 0.1f);
  EXPECT_EQ(rec.calls.back(), "event sound whoosh");
  engine.RunFor(0.5, 0.1f);
  EXPECT_EQ(rec.calls.back(), "complete open");
  engine.RunFor(1, 0.1f);  // a finished one-shot stays on its last frame, completing once
  EXPECT_EQ(std::count(rec.calls.begin(), rec.calls.end(), "complete open"), 1);
}

TEST_F(MediaTest, TimeScaleSlowsTheTracks) {
  kiln::Time::SetTimeScale(0.5f);
  auto& st = Skeleton()->GetAnimationState();
  st.SetAnimation(0, "idle", false);
  // At half speed 0.6 seconds move the track only 0.3, short of idle's 0.5. The next run brings it
  // to 0.55 and completes it.
  engine.RunFor(0.6, 0.1f);
  EXPECT_EQ(rec.calls, (Calls{"start idle"}));
  engine.RunFor(0.5, 0.1f);
  EXPECT_EQ(rec.calls.back(), "complete idle");
  // The scale is set through a static call, so it is put back to normal speed.
  kiln::Time::SetTimeScale(1);
}

TEST_F(MediaTest, ALoopingAnimationCompletesEveryLoopAndAQueuedOneFollows) {
  auto& st = Skeleton()->GetAnimationState();
  st.SetAnimation(0, "idle", true);
  // The delay of 1.0 leaves room for two loops of 0.5. Both completions must come before the end
  // of idle and the start of open.
  st.AddAnimation(0, "open", false, 1.0f);
  engine.RunFor(1.05, 0.05f);
  EXPECT_EQ(rec.calls, (Calls{"start idle", "complete idle", "complete idle", "end idle", "start open"}));
  EXPECT_EQ(st.GetCurrent(0)->AnimationName(), "open");
}

TEST_F(MediaTest, ClearingTracksEndsTheEntriesAndSettingAnUnknownNameFails) {
  auto& st = Skeleton()->GetAnimationState();
  auto entry = st.SetAnimation(1, "open", false);
  int own = 0;
  // Listens on this one entry, beside the listeners on the whole state. Cleared tracks raise End
  // but not Complete, so the count stays 0 even after the 2 seconds in which open would have
  // finished.
  auto s = entry->Complete.Add([&](kiln::TrackEntry&) { ++own; });
  st.ClearTracks();
  EXPECT_EQ(rec.calls, (Calls{"start open", "end open"}));
  EXPECT_EQ(st.GetCurrent(1), nullptr);
  engine.RunFor(2, 0.1f);
  EXPECT_EQ(own, 0);
  EXPECT_EQ(st.SetAnimation(0, "missing", false), nullptr);
  EXPECT_TRUE(log.ContainsError("missing"));
  st.ClearListeners();
  // The animation does start, but with the listeners cleared its start is not recorded and the
  // last call is still the old end.
  st.SetAnimation(0, "idle", false);
  EXPECT_EQ(rec.calls.back(), "end open");
}

TEST_F(MediaTest, ACompletionHandlerMayStartTheNextAnimation) {
  auto& st = Skeleton()->GetAnimationState();
  auto e = st.SetAnimation(0, "idle", false);
  // Replaces the track's entry while that entry is still reporting its completion, so the state
  // must cope with a change in the middle of its own update.
  auto s = e->Complete.Add([&](kiln::TrackEntry&) { st.SetAnimation(0, "open", false); });
  engine.RunFor(0.6, 0.1f);
  EXPECT_EQ(st.GetCurrent(0)->AnimationName(), "open");
  EXPECT_EQ(log.Count(kiln::LogLevel::Error), 0u);
}

// Refusal means a null asset, not an exception. The inputs are cut-off JSON, deeply nested objects
// under animations, and an animation without a duration.
TEST_F(MediaTest, DamagedSkeletonDataIsRefused) {
  EXPECT_EQ(kiln::SkeletonDataAsset::FromJson("bad", "{"), nullptr);
  EXPECT_EQ(kiln::SkeletonDataAsset::FromJson("bad", testing_support::UnderKey("animations", testing_support::DeepObjects())),
            nullptr);
  EXPECT_EQ(kiln::SkeletonDataAsset::FromJson("bad", R"({"animations": {"a": {}}})"), nullptr);
  EXPECT_TRUE(log.ContainsError("bad"));
}

TEST_F(MediaTest, AnAudioSourcePlaysItsClipToTheEndByUnscaledTime) {
  auto* src = kiln::GameObject::Create("Music")->AddComponent<kiln::AudioSource>();
  src->clip = kiln::AudioClip::Create("tap", 0.5f);
  Calls played;
  auto s = src->OnPlay.Add([&](const kiln::AudioClip& c) { played.push_back(c.name); });
  src->Play();
  // With scaled time stopped, the clip of 0.5 seconds must still be playing after 0.3 and finished
  // after 0.6.
  kiln::Time::SetTimeScale(0);
  engine.RunFor(0.3, 0.1f);
  EXPECT_TRUE(src->IsPlaying());
  engine.RunFor(0.3, 0.1f);
  EXPECT_FALSE(src->IsPlaying());
  kiln::Time::SetTimeScale(1);
  // One-shots are kept in a list of their own and drop out when their length has passed, here 0.2
  // of the 0.3 seconds run. They are reported through OnPlay like a normal play.
  src->PlayOneShot(kiln::AudioClip::Create("coin", 0.2f));
  EXPECT_EQ(src->OneShots().size(), 1u);
  engine.RunFor(0.3, 0.1f);
  EXPECT_TRUE(src->OneShots().empty());
  EXPECT_EQ(played, (Calls{"tap", "coin"}));
}

TEST_F(MediaTest, MixerParametersMustBeExposedAndClearToTheirDefault) {
  kiln::AudioMixer mixer;
  // The value given here is also the default that ClearFloat returns to. A name that was not
  // exposed is refused by both SetFloat and GetFloat.
  mixer.ExposeParameter("Cutoff", 22000);
  float v = 0;
  EXPECT_TRUE(mixer.SetFloat("Cutoff", 500));
  EXPECT_TRUE(mixer.GetFloat("Cutoff", v));
  EXPECT_EQ(v, 500);
  EXPECT_TRUE(mixer.ClearFloat("Cutoff"));
  mixer.GetFloat("Cutoff", v);
  EXPECT_EQ(v, 22000);
  EXPECT_FALSE(mixer.SetFloat("Other", 1));
  EXPECT_FALSE(mixer.GetFloat("Other", v));
}

TEST_F(MediaTest, AParticleSystemEmitsForItsDurationAndReportsTheStopOnceEmpty) {
  auto* ps = kiln::GameObject::Create("Burst")->AddComponent<kiln::ParticleSystem>();
  ps->main.loop = false;
  ps->main.duration = 1;
  // Emission ends at 1 second, but a particle born just before that lives until almost 1.5. This
  // is why the system at 1.2 no longer emits and is still alive, and at 1.8 is empty and has
  // reported its stop once.
  ps->main.startLifetime = 0.5f;
  ps->main.startColor = kiln::Color(1, 0, 0, 1);
  ps->emission.rateOverTime = 10;
  int stopped = 0;
  auto s = ps->OnStopped.Add([&] { ++stopped; });
  engine.RunFor(0.5, 0.1f);
  EXPECT_TRUE(ps->IsEmitting());
  EXPECT_GT(ps->ParticleCount(), 0);
  EXPECT_EQ(ps->ParticleColors().front(), kiln::Color(1, 0, 0, 1));
  engine.RunFor(0.7, 0.1f);
  EXPECT_FALSE(ps->IsEmitting());
  EXPECT_TRUE(ps->IsAlive());
  engine.RunFor(0.6, 0.1f);
  EXPECT_FALSE(ps->IsAlive());
  EXPECT_EQ(stopped, 1);
  ps->Play();
  // Clearing removes the particles at once, so no frame is needed before the count reads 0.
  ps->Stop(true, kiln::ParticleSystem::StopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(ps->IsPlaying());
  EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(MediaTest, AnAnimatorTakesTriggersAndExitTimesAndReportsTags) {
  auto controller = std::make_shared<kiln::AnimatorController>();
  controller->AddState({"Idle", "Resting", 1, 1, true})
      .AddState({"Shine", "Busy", 0.5f, 1, false})
      .AddTransition({"Idle", "Shine", "Play", 1})
      .AddTransition({"Shine", "Idle", "", 1});
  auto* a = kiln::GameObject::Create("Button")->AddComponent<kiln::Animator>();
  Calls entered;
  // Added before the controller is set, because setting it enters Idle at once and that entry is
  // expected first in the list.
  auto s = a->OnStateEntered.Add([&](const std::string& n) { entered.push_back(n); });
  a->SetController(controller);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsTag("Resting"));
  a->SetTrigger("Play");
  Frames(1);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Shine"));
  // The transition uses up the trigger; left set, it would send Idle to Shine again later.
  EXPECT_FALSE(a->IsTriggerSet("Play"));
  // Runs past Shine's 0.5 seconds, after which it returns to Idle without another trigger.
  engine.RunFor(0.6, 0.1f);
  EXPECT_EQ(entered, (Calls{"Idle", "Shine", "Idle"}));
  a->Play("Nowhere");
  EXPECT_TRUE(log.ContainsWarning("Nowhere"));
}

TEST_F(MediaTest, MaterialFloatsAreSetByNameOrIdAndCopiesAreApart) {
  kiln::Material m("Sprite");
  // The same name gives the same id each time, so a value set by id can be read by name.
  int id = kiln::Shader::PropertyToID("_EffectAmount");
  EXPECT_EQ(id, kiln::Shader::PropertyToID("_EffectAmount"));
  m.SetFloat(id, 1);
  EXPECT_EQ(m.GetFloat("_EffectAmount"), 1);
  kiln::Material copy(m);
  copy.SetFloat("_EffectAmount", 0.25f);
  EXPECT_EQ(m.GetFloat(id), 1);
  EXPECT_FALSE(m.HasProperty("_Other"));
  // A property that was not set reads as 0, so only HasProperty tells it from one set to 0.
  EXPECT_EQ(m.GetFloat("_Other"), 0);
}

}  // namespace
