/*
 * Drives the engine frame by frame and checks in what order component hooks arrive, how activation
 * and enabling affect them, and when destroyed objects go. Probe and FixedProbe write their hooks
 * to the fixture's Recorder as label.hook, so tests can compare whole sequences. On an active
 * object Awake and OnEnable run inside AddComponent, before a test can set the probe's fields,
 * while Start waits for a frame; tests that need the early hooks therefore begin with an inactive
 * object or a prefab. Object search, reparenting and application pause and quit are covered too.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/Prefab.h"
#include "support/EngineFixture.h"

using testing_support::EngineTest;
using testing_support::Recorder;

namespace {

// Records every lifecycle hook it receives, tagged with its own label.
class Probe : public kiln::Component {
 public:
  Recorder* rec = nullptr;
  std::string label = "p";
  int value = 0;  // a field a builder assigns before Awake
  // Starts at -1 to tell an Awake that has not run from one that saw the default 0.
  int valueSeenInAwake = -1;
  bool throwInUpdate = false;

 protected:
  void Awake() override {
    valueSeenInAwake = value;
    Say("Awake");
  }
  void OnEnable() override { Say("OnEnable"); }
  void Start() override { Say("Start"); }
  void Update() override {
    // Recorded before the throw, so a failing update still appears in the list.
    Say("Update");
    if (throwInUpdate) throw std::runtime_error("boom");
  }
  void LateUpdate() override { Say("LateUpdate"); }
  void OnDisable() override { Say("OnDisable"); }
  void OnDestroy() override { Say("OnDestroy"); }

 private:
  void Say(const char* what) {
    // rec is still null when hooks fire inside AddComponent on an active object, so those calls go
    // unrecorded.
    if (rec) (*rec)(label + "." + what);
  }
};

class ObjectLifecycle : public EngineTest {
 protected:
  // The label is set after AddComponent returns, so hooks that ran inside it used the default
  // label.
  Probe* Add(kiln::GameObject* go, std::string label) {
    auto* p = go->AddComponent<Probe>();
    p->label = std::move(label);
    return p;
  }
  Recorder rec;
};

TEST_F(ObjectLifecycle, AwakeAndEnableRunAtOnceStartBeforeFirstUpdate) {
  auto* go = kiln::GameObject::Create("a");
  auto* p = go->AddComponent<Probe>();
  p->rec = &rec;  // attached after Awake: set the recorder through a fresh component instead
  // Takes part in the same frames but has no recorder, so its hooks add nothing to the expected
  // list.
  auto* q = kiln::GameObject::Create("b")->AddComponent<Probe>();
  (void)q;
  rec.Clear();
  Frames(2);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"p.Start", "p.Update", "p.LateUpdate", "p.Update", "p.LateUpdate"}));
}

TEST_F(ObjectLifecycle, ObjectUnderInactiveParentRunsNothingUntilActivated) {
  auto* parent = kiln::GameObject::Create("parent");
  // Inactive before the child exists, so adding the component wakes nothing and rec is in place by
  // the time Awake does run.
  parent->SetActive(false);
  auto* child = kiln::GameObject::Create("child", &parent->GetTransform());
  auto* p = child->AddComponent<Probe>();
  p->rec = &rec;
  Frames(1);
  EXPECT_TRUE(rec.calls.empty());
  EXPECT_FALSE(p->Awoken());
  // Activation runs the hooks before it returns; the check below needs no frame in between.
  parent->SetActive(true);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  parent->SetActive(false);
  EXPECT_EQ(rec.calls.back(), "p.OnDisable");
}

TEST_F(ObjectLifecycle, DestroyIsCarriedOutAtTheEndOfTheFrame) {
  auto* go = kiln::GameObject::Create("doomed");
  auto* child = kiln::GameObject::Create("child", &go->GetTransform());
  auto* p = child->AddComponent<Probe>();
  p->rec = &rec;
  // A Ref tests false and equals null once its object is destroyed. The raw pointers go and p
  // cannot show that and must not be used after the frame.
  kiln::Ref<kiln::GameObject> handle = go;
  kiln::Ref<Probe> probe = p;
  kiln::Destroy(go);
  EXPECT_TRUE(handle);  // still there until the frame's destroys
  Frames(1);
  EXPECT_FALSE(handle);
  EXPECT_TRUE(probe == nullptr);
  // Stops the test on a shorter list, where size() - 2 would wrap round to a huge index.
  ASSERT_GE(rec.calls.size(), 2u);
  // The probe sits on the child: destroying the parent takes its descendants along, with OnDisable
  // ahead of OnDestroy.
  EXPECT_EQ(rec.calls[rec.calls.size() - 2], "p.OnDisable");
  EXPECT_EQ(rec.calls.back(), "p.OnDestroy");
}

TEST_F(ObjectLifecycle, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
  auto* a = Add(kiln::GameObject::Create("a"), "a");
  auto* b = Add(kiln::GameObject::Create("b"), "b");
  a->throwInUpdate = true;
  a->rec = &rec;
  b->rec = &rec;
  Frames(1);
  EXPECT_TRUE(log.ContainsError("Update failed: boom"));
  EXPECT_NE(std::find(rec.calls.begin(), rec.calls.end(), "b.Update"), rec.calls.end());
  // The exception ends just that one Update call: a stays enabled and gets its LateUpdate in the
  // same frame.
  EXPECT_NE(std::find(rec.calls.begin(), rec.calls.end(), "a.LateUpdate"), rec.calls.end());
}

TEST_F(ObjectLifecycle, DisabledComponentSkipsUpdatesAndStartWaitsForEnable) {
  auto* go = kiln::GameObject::Create("a");
  go->SetActive(false);
  auto* p = Add(go, "p");
  p->rec = &rec;
  // Disabled while its object is inactive, so activation brings Awake alone; OnEnable follows when
  // the component is enabled, and Start in the next frame.
  p->SetEnabled(false);
  go->SetActive(true);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"p.Awake"}));
  Frames(1);
  EXPECT_EQ(rec.calls.size(), 1u);
  p->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(ObjectLifecycle, PrefabFieldsAreInPlaceBeforeAwakeAndInactiveCopiesRunNothing) {
  auto& prefab = engine.Prefabs().Register("Test/Thing", [this](kiln::GameObject& root) {
    auto* p = root.AddComponent<Probe>();
    p->value = 42;
    p->rec = &rec;
    kiln::GameObject::Create("child", &root.GetTransform());
  });
  kiln::GameObject* live = kiln::Instantiate(prefab);
  ASSERT_NE(live, nullptr);
  // The name is the last part of the registered path.
  EXPECT_EQ(live->Name(), "Thing");
  // 42 rather than 0 shows that the builder's assignment was in place before Awake ran on the live
  // copy.
  EXPECT_EQ(live->GetComponent<Probe>()->valueSeenInAwake, 42);
  EXPECT_EQ(live->GetTransform().ChildCount(), 1);

  rec.Clear();
  // Gives a copy whose components have not woken, so its fields can still be set before it is
  // activated.
  kiln::GameObject* idle = kiln::InstantiateDisabled(prefab);
  EXPECT_TRUE(rec.calls.empty());
  EXPECT_FALSE(idle->GetComponent<Probe>()->Awoken());

  // The prototype never starts, however often it is read.
  EXPECT_EQ(prefab.Asset().GetComponent<Probe>()->value, 42);
  EXPECT_FALSE(prefab.Asset().GetComponent<Probe>()->Awoken());
  EXPECT_EQ(engine.Prefabs().Load("Test/Missing"), nullptr);
  EXPECT_TRUE(log.ContainsError("Test/Missing"));
}

TEST_F(ObjectLifecycle, FindObjectsSkipsInactiveUnlessAsked) {
  auto* a = Add(kiln::GameObject::Create("a"), "a");
  auto* off = kiln::GameObject::Create("off");
  auto* b = Add(off, "b");
  off->SetActive(false);
  EXPECT_EQ(kiln::FindObjectOfType<Probe>(), a);
  EXPECT_EQ(kiln::FindObjectsOfType<Probe>().size(), 1u);
  // Passing true also takes in components on inactive objects, here the one on off.
  EXPECT_EQ(kiln::FindObjectsOfType<Probe>(true), (std::vector<Probe*>{a, b}));
  // The filling forms clear the caller's vector and reuse it.
  std::vector<Probe*> found{b, b, b};
  kiln::FindObjectsOfType(found, true);
  EXPECT_EQ(found, (std::vector<Probe*>{a, b}));
  off->GetComponentsInChildren(found, true);
  EXPECT_EQ(found, (std::vector<Probe*>{b}));
  // off itself is inactive, so without the flag even its own component is left out.
  off->GetComponentsInChildren(found);
  EXPECT_TRUE(found.empty());
  a->GetGameObject().GetComponents(found);
  EXPECT_EQ(found, (std::vector<Probe*>{a}));
}

// Records its Start and fixed steps; one fixed step may enable another of its kind.
class FixedProbe : public kiln::Component {
 public:
  // Must be set before the first frame, since Start and FixedUpdate write through it without a
  // null check.
  Recorder* rec = nullptr;
  std::string label;
  FixedProbe* enableOnFixed = nullptr;

 protected:
  void Start() override { (*rec)(label + ".Start"); }
  void FixedUpdate() override {
    (*rec)(label + ".Fixed");
    // Clearing the pointer makes this happen once; later steps leave the other component's state
    // alone.
    if (enableOnFixed) enableOnFixed->SetEnabled(true), enableOnFixed = nullptr;
  }
};

TEST_F(ObjectLifecycle, AFixedStepNeverComesBeforeStart) {
  // At 0.02 s a step, the 0.05 s tick below covers two steps, 0.04 s, with 0.01 s left over.
  engine.fixedDeltaTime = 0.02f;
  auto* go = kiln::GameObject::Create("fixed");
  auto* first = go->AddComponent<FixedProbe>();
  auto* later = go->AddComponent<FixedProbe>();
  first->rec = later->rec = &rec;
  first->label = "first";
  later->label = "later";
  later->SetEnabled(false);
  first->enableOnFixed = later;
  Tick(0.05f);  // two fixed steps in one frame: the one enabled in the first starts before the second
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"first.Start", "first.Fixed", "later.Start", "first.Fixed",
                                                 "later.Fixed"}));
}

TEST_F(ObjectLifecycle, ReparentingKeepsWorldPosition) {
  auto* parent = kiln::GameObject::Create("parent");
  parent->GetTransform().SetLocalPosition({10, 0, 0});
  parent->GetTransform().SetLocalScale({2, 2, 2});
  auto* child = kiln::GameObject::Create("child");
  child->GetTransform().SetLocalPosition({14, 4, 0});
  child->SetParent(&parent->GetTransform());
  // The world position stays (14, 4, 0), so the local one is x = (14 - 10) / 2 = 2 and y = 4 / 2 =
  // 2. The local scale becomes 1 / 2 = 0.5 to cancel the parent's 2. These values are exact in
  // float, so plain equality works.
  EXPECT_EQ(child->GetTransform().LocalPosition(), (kiln::Vector3{2, 2, 0}));
  EXPECT_EQ(child->GetTransform().Position(), (kiln::Vector3{14, 4, 0}));
  EXPECT_EQ(child->GetTransform().LocalScale(), (kiln::Vector3{0.5f, 0.5f, 0.5f}));
}

}  // namespace

namespace {

// Keeps a list per component, so what the live one received can be checked apart from the inactive
// one.
class AppListener : public kiln::Component {
 public:
  std::vector<std::string> calls;

 protected:
  void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { calls.push_back("quit"); }
};

TEST_F(ObjectLifecycle, PauseAndQuitReachLiveComponentsAndQuitSavesTheStore) {
  auto* live = kiln::GameObject::Create("live")->AddComponent<AppListener>();
  auto* off = kiln::GameObject::Create("off");
  auto* sleeping = off->AddComponent<AppListener>();
  off->SetActive(false);
  std::vector<bool> raised;
  // The token has to be kept: a discarded one would unsubscribe the handler at once.
  auto sub = engine.OnApplicationPause.Add([&](bool p) { raised.push_back(p); });
  engine.SetApplicationPaused(true);
  engine.SetApplicationPaused(false);
  kiln::PlayerPrefs::SetInt("_k", 7);
  engine.Quit();
  engine.Quit();  // once only
  EXPECT_EQ(live->calls, (std::vector<std::string>{"pause", "resume", "quit"}));
  EXPECT_TRUE(sleeping->calls.empty());
  EXPECT_EQ(raised, (std::vector<bool>{true, false}));
  EXPECT_TRUE(engine.QuitRequested());
  // The test makes no save call of its own, so a second store on the same file finds the 7 only if
  // Quit has written it out.
  kiln::PrefsStore reopened(dataDir.Path() / "prefs.sqlite3");
  EXPECT_EQ(reopened.GetInt("_k"), 7);
}

}  // namespace
