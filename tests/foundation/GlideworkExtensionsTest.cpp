/*
 * Checks that OnCompletion adds a callback to a tween behind the one it already has, instead of
 * replacing it. Tests build tweens with Move, attach callbacks made by Note, and let engine time
 * pass or finish the tween directly. The recorder then holds the names in the order the callbacks
 * ran, which shows both lost and repeated calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/tween/Tweening.h"
#include "foundation/GlideworkExtensions.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Utils::GlideworkExtensions;
using kiln::Sequence;
using kiln::Tween;
using kiln::Tweening;
using Strings = std::vector<std::string>;

class GlideworkExtensionsTest : public testing_support::EngineTest {
 protected:
  Tween Move(float seconds) {
    return Tweening::To<float>([this] { return x; }, [this](float v) { x = v; }, 10.0f, seconds);
  }
  // The name is captured by copy, so the callback can outlive the argument; the fixture itself
  // must outlive the tween.
  kiln::TweenCallback Note(std::string what) {
    return [this, what] { rec(what); };
  }
  float x = 0;
  testing_support::Recorder rec;
};

TEST_F(GlideworkExtensionsTest, OnATweenWithoutACompletionItJustSetsTheNewOne) {
  Tween t = Move(0.5f);
  Tween back = GlideworkExtensions::OnCompletion(t, Note("first"));
  // The returned handle stands for the same tween, which is what allows the nested call in the
  // next test.
  EXPECT_TRUE(back == t);
  EXPECT_TRUE(static_cast<bool>(t.OnCompleteCallback()));
  engine.RunFor(1);
  EXPECT_EQ(rec.calls, Strings{"first"});
}

TEST_F(GlideworkExtensionsTest, AppliedTwiceItRunsTheFirstAddedThenTheSecondOnceEach) {
  Tween t = Move(0.5f);
  GlideworkExtensions::OnCompletion(GlideworkExtensions::OnCompletion(t, Note("first")), Note("second"));
  engine.RunFor(1);
  // The extra parentheses keep the macro from splitting the braced list at its comma.
  EXPECT_EQ(rec.calls, (Strings{"first", "second"}));
  EXPECT_FLOAT_EQ(x, 10);
}

TEST_F(GlideworkExtensionsTest, TheCallbackSetByHandBeforeRunsFirst) {
  Tween t = Move(0.5f).OnComplete(Note("own"));
  GlideworkExtensions::OnCompletion(t, Note("added"));
  // Finishes the tween directly, with no engine time run, and the chain still fires in order.
  t.Complete();
  EXPECT_EQ(rec.calls, (Strings{"own", "added"}));
}

TEST_F(GlideworkExtensionsTest, ADelayedCallKeepsItsCallAheadOfTheAddedOne) {
  Tween call = Tweening::DelayedCall(0.2f, Note("call"));
  GlideworkExtensions::OnCompletion(call, Note("after"));
  engine.RunFor(0.5);
  EXPECT_EQ(rec.calls, (Strings{"call", "after"}));
}

TEST_F(GlideworkExtensionsTest, ANullCallbackLeavesTheCurrentOneRunning) {
  Tween t = Move(0.5f).OnComplete(Note("own"));
  GlideworkExtensions::OnCompletion(t, nullptr);
  Tween bare = Move(0.5f);
  // A tween with no callback also has to reach its end after a null was added.
  GlideworkExtensions::OnCompletion(bare, nullptr);
  engine.RunFor(1);
  EXPECT_EQ(rec.calls, Strings{"own"});
}

TEST_F(GlideworkExtensionsTest, AKilledWithCompletionTweenRunsTheChainOnce) {
  Tween t = Move(2);
  GlideworkExtensions::OnCompletion(t, Note("a"));
  GlideworkExtensions::OnCompletion(t, Note("b"));
  engine.RunFor(0.5);
  t.Kill(true);
  // Runs well past the original two-second end, so a second completion would add to the record.
  engine.RunFor(3);
  EXPECT_EQ(rec.calls, (Strings{"a", "b"}));
}

TEST_F(GlideworkExtensionsTest, ASequenceComesBackAsASequenceAndChainsTheSameWay) {
  Sequence s = Tweening::NewSequence();
  s.Append(Move(0.3f)).AppendCallback(Note("inside"));
  Sequence back = GlideworkExtensions::OnCompletion(s, Note("first"));
  // The call inside decltype is not evaluated; this checks the return type at compile time and
  // adds no callback.
  static_assert(std::is_same_v<decltype(GlideworkExtensions::OnCompletion(s, nullptr)), Sequence>);
  // The sequence grows after "first" was attached: 0.3 seconds of movement plus 0.1 of waiting.
  // Both added callbacks still belong to the end of the whole sequence, after "inside".
  back.AppendInterval(0.1f);
  GlideworkExtensions::OnCompletion(back, Note("second"));
  engine.RunFor(1);
  EXPECT_EQ(rec.calls, (Strings{"inside", "first", "second"}));
}

TEST_F(GlideworkExtensionsTest, OnAKilledTweenItDoesNothing) {
  Tween t = Move(0.5f);
  t.Kill();
  Tween back = GlideworkExtensions::OnCompletion(t, Note("late"));
  EXPECT_FALSE(back.IsActive());
  // The callback is not stored on the dead tween either, so there is nothing left that could run
  // later.
  EXPECT_FALSE(static_cast<bool>(back.OnCompleteCallback()));
  engine.RunFor(1);
  EXPECT_TRUE(rec.calls.empty());
}

}  // namespace
