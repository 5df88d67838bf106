/*
 * Checks small helpers around the device and application: pixel density, idleness, network
 * reachability, inactive copies of prefabs, a repeating countdown, mixer switches and quitting.
 * Time passes only when a test runs the engine or updates the scheduler by hand, so the timings
 * are exact to within a step. Screen and reachability are set through static calls, and the
 * fixture puts them back afterwards.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Prefab.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "foundation/ActionScheduler.h"
#include "foundation/AudioMixerExtensions.h"
#include "foundation/KilnObject.h"
#include "foundation/NetworkReachabilityHelper.h"
#include "foundation/PlayerIdleChecker.h"
#include "foundation/ScreenDpiProvider.h"
#include "support/EngineFixture.h"

namespace {

using testing_support::Recorder;

class DeviceHelpersTest : public testing_support::EngineTest {
 protected:
  // These settings belong to the process and not to the test's engine, so without the reset a
  // later test would start with this one's values.
  ~DeviceHelpersTest() override {
    kiln::Screen::Set(1080, 1920, 0);
    kiln::Application::SetInternetReachability(kiln::NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  // Runs fixed steps of 0.02 s until `seconds` of idleness have passed.
  void Idle(double seconds) { engine.RunFor(seconds, 0.02f); }
};

// Columns: screen dpi, dp -> pixels, and pixels -> dp. A dpi of 0 counts as 160.
struct DpiCase {
  float dpi, dp;
  int pixels;
  float px;
  int dpBack;
};
class DpiTable : public DeviceHelpersTest, public ::testing::WithParamInterface<DpiCase> {};
TEST_P(DpiTable, ConvertsBetweenDpAndPixels) {
  kiln::Screen::Set(1080, 1920, GetParam().dpi);
  Corvane::Utils::ScreenDpiProvider dpi;
  EXPECT_EQ(dpi.DpToPixel(GetParam().dp), GetParam().pixels);
  EXPECT_EQ(dpi.PixelToDpi(GetParam().px), GetParam().dpBack);
}
// In the first row 480 dpi is three times the base of 160, so 50 dp become 150 pixels and 150
// pixels become 50 dp.
INSTANTIATE_TEST_SUITE_P(Cases, DpiTable,
                         ::testing::Values(DpiCase{480, 50, 150, 150, 50},   // the documented example
                                           DpiCase{0, 50, 50, 75, 75},       // unknown dpi: the default
                                           DpiCase{-5, 10, 10, 10, 10},      // nonsense dpi: the default
                                           DpiCase{320, 0.25f, 0, 3, 2},     // halves to even: 0.5 -> 0, 1.5 -> 2
                                           DpiCase{320, 0.75f, 2, 5, 2}));   // 1.5 -> 2, 2.5 -> 2

TEST_F(DeviceHelpersTest, ADpiOfZeroReportsTheDefaultAndAScaleOfOne) {
  kiln::Screen::Set(0, 0, 0);
  Corvane::Utils::ScreenDpiProvider dpi;
  EXPECT_EQ(dpi.GetDPI(), 160);
  EXPECT_EQ(dpi.GetDPIScale(), 1);
}

TEST_F(DeviceHelpersTest, IdleTriggersFireInTurnAndOnePressRunsBothActiveActions) {
  auto* idle = com::qvx::Utils::PlayerIdleChecker::Instance();
  Recorder r;
  // The last argument, false, keeps the trigger subscribed after it fires.
  idle->Subscribe(30, [&] { r("idle30"); }, [&] { r("active30"); }, false);
  idle->Subscribe(90, [&] { r("idle90"); }, [&] { r("active90"); }, false);
  Idle(29.9);
  EXPECT_TRUE(r.calls.empty());
  // The total is now about 30.1 s, just past the first trigger. The next 60 s bring it to about
  // 90.1 s, past the second.
  Idle(0.2);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"idle30"}));
  Idle(60);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"idle30", "idle90"}));
  // A press runs the active action of the triggers that have fired, then sets idleness to 0 and
  // arms them again, which is why the nearest trigger is back at 30.
  idle->Press();
  EXPECT_EQ(r.calls, (std::vector<std::string>{"idle30", "idle90", "active30", "active90"}));
  EXPECT_EQ(idle->IdlenessTime(), 0);
  EXPECT_EQ(idle->MinTriggerTime(), 30);
}

TEST_F(DeviceHelpersTest, ASingleCallTriggerIsGoneAfterItFired) {
  auto* idle = com::qvx::Utils::PlayerIdleChecker::Instance();
  Recorder r;
  idle->Subscribe(1, [&] { r("idle"); }, [&] { r("active"); }, true);
  Idle(1.5);
  // The trigger is removed as it fires, so the press that follows finds no active action to run.
  EXPECT_EQ(idle->TriggerCount(), 0u);
  idle->Press();
  EXPECT_EQ(r.calls, (std::vector<std::string>{"idle"}));
}

TEST_F(DeviceHelpersTest, WithEveryTriggerFiredIdlenessOnlyGrows) {
  auto* idle = com::qvx::Utils::PlayerIdleChecker::Instance();
  int fired = 0;
  idle->Subscribe(1, [&] { ++fired; }, nullptr, false);
  Idle(5);
  EXPECT_EQ(fired, 1);
  // A fired trigger waits for a press before it can fire again. With none left waiting, the
  // nearest time is the largest float, a value that idleness won't reach.
  EXPECT_EQ(idle->MinTriggerTime(), std::numeric_limits<float>::max());
  EXPECT_NEAR(idle->IdlenessTime(), 5, 0.05);
  idle->Unsubscribe(12345);  // unknown: nothing happens
  EXPECT_EQ(idle->TriggerCount(), 1u);
}

TEST_F(DeviceHelpersTest, ReachabilityChangesAreSeenAtTheNextPollAndABlipIsNot) {
  using kiln::NetworkReachability;
  // The state is set before the helper is first asked for, so that the helper starts from a known
  // value.
  kiln::Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  auto* net = Corvane::Utils::NetworkReachabilityHelper::Instance();
  int raised = 0;
  auto s = net->NetworkReachabilityChanged.Add([&] { ++raised; });
  kiln::Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  // The property already shows the new state before any poll has run; only the event waits for the
  // poll.
  EXPECT_EQ(net->InternetState(), NetworkReachability::ReachableViaCarrierDataNetwork);
  engine.RunFor(0.35, 0.05f);
  EXPECT_EQ(raised, 1);
  // Both changes happen with no engine step between them, so the next poll finds the state it saw
  // last and raises nothing.
  kiln::Application::SetInternetReachability(NetworkReachability::NotReachable);
  kiln::Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  engine.RunFor(0.35, 0.05f);
  EXPECT_EQ(raised, 1);
}

struct Counter : kiln::Component {
  // The count is static because the copies are made by the prefab, out of the test's reach. The
  // test must reset it before use.
  static inline int awakes = 0;
  void Awake() override { ++awakes; }
};

TEST_F(DeviceHelpersTest, AnActiveTemplateIsCopiedInactiveAndWakesOnlyWhenActivated) {
  Counter::awakes = 0;
  kiln::Prefab prefab("Views/Item", [](kiln::GameObject& root) { root.AddComponent<Counter>(); });
  auto* parent = kiln::GameObject::Create("Parent");
  // The parent is moved off the origin so that an offset taken from it would show up in the copy's
  // position.
  parent->GetTransform().SetPosition({100, 0, 0});
  auto* copy = Corvane::Utils::KilnObject::InstantiateDisabled(prefab, {5, 6, 0}, kiln::Quaternion::Identity(),
                                                              &parent->GetTransform(), true);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Parent(), parent);
  EXPECT_FALSE(copy->ActiveSelf());
  // The template's root is active, so the copy must not be active even for a moment, or Awake
  // would already have run here.
  EXPECT_EQ(Counter::awakes, 0);
  EXPECT_EQ(copy->GetTransform().Position(), (kiln::Vector3{5, 6, 0}));
  Corvane::Utils::KilnObject::SetActiveState(copy->GetComponent<Counter>(), true);
  EXPECT_EQ(Counter::awakes, 1);
  EXPECT_TRUE(Corvane::Utils::KilnObject::GetActiveState(copy));
  EXPECT_FALSE(Corvane::Utils::KilnObject::GetActiveState(nullptr));
  EXPECT_FALSE(Corvane::Utils::KilnObject::HiddenCoreObject().ActiveSelf());
  EXPECT_EQ(Corvane::Utils::KilnObject::HiddenCoreObject().Name(), "DisabledObjectHelper[DontDelete]");
}

TEST_F(DeviceHelpersTest, TheSchedulerRepeatsItsActionEachTimeTheCountdownDropsBelowZero) {
  int runs = 0;
  Corvane::Models::ActionScheduler s(1, [&] { ++runs; });
  s.Update(0.6f);
  // The countdown goes from 1 to 0.4 and then to -0.2, which runs the action. The overshoot is
  // dropped, so the time left is exactly 1 again.
  s.Update(0.6f);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(s.TimeLeft(), 1);
  s.Update(0.5f);
  // After 0.5 s half the time is left. The reset restores the full second, so another 0.9 s leaves
  // 0.1; without it the action would run a second time.
  s.Reset();
  s.Update(0.9f);
  EXPECT_EQ(runs, 1);
}

TEST_F(DeviceHelpersTest, MixerGroupsSwitchBetweenZeroAndMinusEightyDb) {
  kiln::AudioMixer mixer;
  mixer.ExposeParameter("MusicVolume", 0);
  // The start value differs from both expected levels, so a read that fails to write it can't pass
  // unnoticed.
  float v = 1;
  EXPECT_TRUE(Corvane::Utils::AudioMixerExtensions::OnOff(mixer, "MusicVolume", false));
  mixer.GetFloat("MusicVolume", v);
  EXPECT_EQ(v, -80);
  Corvane::Utils::AudioMixerExtensions::OnOff(mixer, "MusicVolume", true);
  mixer.GetFloat("MusicVolume", v);
  EXPECT_EQ(v, 0);
  // The result tells whether the mixer knows the parameter, so an unexposed name gives false.
  EXPECT_FALSE(Corvane::Utils::AudioMixerExtensions::OnOff(mixer, "Unexposed", true));
}

}  // namespace

#include "engine/tween/Tweening.h"
#include "foundation/ApplicationHelper.h"

namespace {

TEST_F(DeviceHelpersTest, QuittingKillsTheTweensAndTearsTheActiveSceneDown) {
  auto* root = kiln::GameObject::Create("Root");
  // The reference lets the test ask at the end whether the object is gone, when the raw pointer
  // may no longer be used.
  kiln::Ref<kiln::GameObject> ref(root);
  float value = 0;
  kiln::Tweening::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
  // This stops the tween partway, so a tween that survived quitting would still change the value
  // during the later 0.5 s.
  engine.RunFor(0.1, 0.05f);
  float before = value;
  EXPECT_FALSE(Corvane::Utils::ApplicationHelper::IsQuitting());
  Corvane::Utils::ApplicationHelper::Quit();
  EXPECT_TRUE(Corvane::Utils::ApplicationHelper::IsQuitting());
  EXPECT_TRUE(engine.QuitRequested());
  // The root is inactive as soon as Quit returns, while its destruction is checked only after
  // further engine steps.
  EXPECT_FALSE(root->ActiveSelf());
  engine.RunFor(0.5, 0.05f);
  EXPECT_EQ(value, before);
  EXPECT_EQ(ref.Get(), nullptr);
}

}  // namespace
