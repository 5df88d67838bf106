// Ids and targets, bulk operations on a snapshot, delayed calls, kill-all and capacity.
#include "TweenFixture.h"
#include "engine/tween/Shortcuts.h"

namespace tween_testing {
namespace {

using Strings = std::vector<std::string>;
using kiln::GameObject;

// Exercises the static calls that find tweens by id or by target, checking the count each returns
// and which handles are still active afterwards. The tests put tweens on the fixture's probe
// fields or on scene transforms, move the clock with Step, RunTo or RunFor, then read the probe
// and the recorded callbacks. RunTo takes a time since the test's start, so the times within one
// test build on each other.
class TweenIds : public TweenTest {};

TEST_F(TweenIds, TextIdsCompareByValueAndObjectIdsByIdentity) {
  // One id is a std::string and the other a literal with the same text, so a count of 2 means the
  // text was compared, not its address.
  Tween a1 = X(1, 1).SetId(std::string("A"));
  Tween a2 = Alpha(1, 1).SetId("A");
  Tween b = Scale({2, 2, 2}, 1).SetId("B").OnComplete(Note("B complete"));
  EXPECT_EQ(Tweening::Kill("A"), 2);
  EXPECT_FALSE(a1.IsActive());
  EXPECT_FALSE(a2.IsActive());
  EXPECT_EQ(Tweening::Complete("B"), 1);
  EXPECT_EQ(Calls(), Strings{"B complete"});

  GameObject* x = GameObject::Create("same name");
  GameObject* lookalike = GameObject::Create("same name");
  Tween other = X(1, 1).SetId(lookalike);
  // Both objects have the same name, but the id is the other object, so a match by name would
  // wrongly give 1 here.
  EXPECT_EQ(Tweening::Kill(x), 0);
  EXPECT_TRUE(other.IsActive());
  EXPECT_EQ(Tweening::Kill("no such id"), 0);
}

TEST_F(TweenIds, KillByTargetStopsOnlyThatTargetsTweens) {
  GameObject* g1 = GameObject::Create("g1");
  GameObject* g2 = GameObject::Create("g2");
  Tween f1 = kiln::DoScale(g1->GetTransform(), 2, 1);
  Tween f2 = kiln::DoLocalMoveX(g1->GetTransform(), 2, 1);
  Tween f3 = kiln::DoScale(g2->GetTransform(), 2, 1);
  // The shortcuts register the transform as the target, not the game object, so the transform's
  // address is what has to be passed.
  EXPECT_EQ(Tweening::KillTarget(&g1->GetTransform()), 2);
  EXPECT_FALSE(f1.IsActive());
  EXPECT_FALSE(f2.IsActive());
  EXPECT_TRUE(f3.IsActive());
  EXPECT_EQ(f3.Target(), &g2->GetTransform());
}

TEST_F(TweenIds, IdsAndTargetsAreKeptApart) {
  GameObject* d = GameObject::Create("dialog");
  Tween byTarget = X(1, 1).SetTarget(d);
  Tween byId = Alpha(1, 1).SetId(d);
  // The same object is one tween's target and the other's id, so a search that mixed the two would
  // return 2.
  EXPECT_EQ(Tweening::Kill(d), 1);
  EXPECT_TRUE(byTarget.IsActive());
  EXPECT_FALSE(byId.IsActive());
  Tween byId2 = Alpha(1, 1).SetId(d);
  EXPECT_EQ(Tweening::KillTarget(d), 1);
  EXPECT_TRUE(byId2.IsActive());
}

TEST_F(TweenIds, NestedTweensAreNotFoundOnTheirOwn) {
  Sequence s = Tweening::NewSequence();
  // Once appended, the tween belongs to the sequence. Its id no longer makes it reachable, and the
  // sequence has no id of its own.
  s.Append(X(1, 1).SetId("inner"));
  EXPECT_EQ(Tweening::Kill("inner"), 0);
  EXPECT_TRUE(s.IsActive());
}

TEST_F(TweenIds, AnAnimationThatStopsItsObjectsTweensDoesNotStopItself) {
  // A pulse (root sequence on the cell), then a show animation on the same cell whose
  // first step stops the cell's tweens.
  GameObject* cell = GameObject::Create("cell");
  kiln::Transform& rect = cell->GetTransform();
  auto pulse = [&] {
    Sequence s = Tweening::NewSequence();
    s.Append(kiln::DoScale(rect, 1.3f, 0.3f).SetEase(Ease::Linear))
        .Append(kiln::DoScale(rect, 1.0f, 0.3f).SetEase(Ease::Linear));
    s.SetTarget(&rect);
    return s;
  };
  Sequence first = pulse();
  // This stops the pulse half way up its first 0.3 s leg, so it is still writing the scale when
  // the show begins.
  RunTo(0.15);
  Sequence show = Tweening::NewSequence();
  // The callback sits at the very start of the show, and the show has this target too by the time
  // it runs. The call therefore matches the sequence that is raising it, which has to survive.
  show.AppendCallback([&] { Tweening::KillTarget(&rect); });
  show.Append(kiln::DoScale(rect, 1.3f, 0.3f).SetEase(Ease::Linear))
      .Append(kiln::DoScale(rect, 1.0f, 0.3f).SetEase(Ease::Linear));
  show.SetTarget(&rect);
  RunTo(0.16);
  EXPECT_FALSE(first.IsActive());
  EXPECT_TRUE(show.IsActive());
  float before = rect.LocalScale().x;
  RunTo(0.3);
  EXPECT_GT(rect.LocalScale().x, before);  // no jump back towards the old pulse
  // The show began at 0.15, so its legs end at 0.45 and 0.75. The way down covers 0.3 in 0.3 s, or
  // 0.01 a frame, and the tolerance of 0.011 allows for one frame of lag.
  RunTo(0.45);
  EXPECT_NEAR(rect.LocalScale().x, 1.3, 0.011);
  RunTo(0.75);
  EXPECT_NEAR(rect.LocalScale().x, 1.0, 0.011);
}

TEST_F(TweenIds, BulkCallsWorkOnASnapshot) {
  // Completing a bounce starts the next one with the same id: the call leaves it to a
  // following kill, and returns.
  std::function<void()> bounce = [&] { X(1, 0.5f).SetId("badge").OnComplete([&] { bounce(); }); };
  bounce();
  RunTo(0.2);
  // The completion callback adds a new "badge" tween while the call is still running. A walk over
  // the live list would complete that one as well, and so on without end.
  EXPECT_EQ(Tweening::Complete("badge"), 1);
  EXPECT_EQ(Tweening::ActiveCount(), 1);
  EXPECT_EQ(Tweening::Kill("badge"), 1);
  EXPECT_EQ(Tweening::ActiveCount(), 0);
}

TEST_F(TweenIds, PauseAndPlayById) {
  X(10, 1).SetId("p");
  RunTo(0.2);
  EXPECT_EQ(Tweening::Pause("p"), 1);
  // The tween stands at 2 after 0.2 s and the pause holds it there until 1. Half a second of play
  // then adds 5, which gives 7.
  RunTo(1);
  EXPECT_NEAR(p.x, 2, kEps);
  Tweening::Play("p");
  RunTo(1.5);
  EXPECT_NEAR(p.x, 7, kEps);
}

TEST_F(TweenIds, ADelayedCallNeverFiresInsideTheCreatingCall) {
  Tweening::DelayedCall(0.01f, Note("f"));
  EXPECT_TRUE(Calls().empty());
  Step(1.0 / 60);
  EXPECT_EQ(Calls(), Strings{"f"});
  Tween killed = Tweening::DelayedCall(0.01f, Note("never"));
  killed.Kill();
  RunFor(1);
  EXPECT_EQ(Calls(), Strings{"f"});
}

TEST_F(TweenIds, KillingAndRemakingADelayedCallDebounces) {
  Tween pending;
  // The first request kills a default-constructed handle, so Kill on an empty Tween has to be
  // harmless.
  auto request = [&] {
    pending.Kill();
    pending = Tweening::DelayedCall(1, [this] { rec("write at " + std::to_string(std::lround(now * 100))); });
  };
  request();
  RunTo(0.2);
  request();
  RunTo(0.5);
  request();
  RunTo(3);
  // The last request, at 0.5, is due at 1.5. Step adds the frame to the clock only after the
  // engine's tick, so the callback still reads 1.49, which is recorded as 149.
  EXPECT_EQ(Calls(), Strings{"write at 149"});
}

TEST_F(TweenIds, KillAllKillsWithoutCompleting) {
  for (int i = 0; i < 25; ++i) X(1, 1).OnComplete(Note("complete"));
  for (int i = 0; i < 25; ++i) Tweening::NewSequence().Append(Alpha(1, 1)).OnComplete(Note("complete"));
  RunTo(0.3);
  float x = p.x, a = p.alpha;
  Tweening::KillAll();
  EXPECT_EQ(Tweening::ActiveCount(), 0);
  RunFor(2);
  // Exact comparison is right here: after the kill nothing may write the probe, not even a last
  // end value.
  EXPECT_EQ(p.x, x);
  EXPECT_EQ(p.alpha, a);
  EXPECT_TRUE(Calls().empty());
}

TEST_F(TweenIds, CapacityIsAStartingSizeNotALimit) {
  Tweening::SetCapacity(200, 312);
  int completed = 0;
  std::vector<float> values(1000);
  for (int i = 0; i < 1000; ++i)
    Tweening::To<float>([&values, i] { return values[i]; }, [&values, i](float v) { values[i] = v; }, 1.0f,
                        0.5f + (i % 10) * 0.1f)
        .OnComplete([&] { ++completed; });
  for (int i = 0; i < 500; ++i) Tweening::NewSequence().AppendInterval(0.3f).OnComplete([&] { ++completed; });
  EXPECT_TRUE(log.ContainsWarning("capacity"));
  // The longest tween lasts 0.5 + 9 * 0.1 = 1.4 s and the sequences 0.3 s, so all 1500 are over by
  // 1.5.
  RunTo(1.5);
  EXPECT_EQ(completed, 1500);
  for (float v : values) EXPECT_EQ(v, 1);
}

}  // namespace
}  // namespace tween_testing
