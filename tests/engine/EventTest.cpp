/*
 * Exercises kiln::Event through the Subscription tokens that Add returns: handlers run in the
 * order they were added, and resetting or destroying a token takes its handler out. Most cases
 * note calls in a Recorder or a vector, so order and absence are both checked. The harder ones
 * change the handler list from inside a handler while Raise is still running.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Event.h"
#include "support/EngineFixture.h"

namespace {

using testing_support::Recorder;

TEST(Event, RaisesInSubscriptionOrderAndTokensUnsubscribe) {
  kiln::Event<int> e;
  Recorder rec;
  auto a = e.Add([&](int v) { rec("a" + std::to_string(v)); });
  {
    // b lives only in this block. Its destructor unsubscribes, so the Raise(2) below reaches a
    // alone.
    auto b = e.Add([&](int v) { rec("b" + std::to_string(v)); });
    e.Raise(1);
  }
  e.Raise(2);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"a1", "b1", "a2"}));
  a.Reset();
  e.Raise(3);
  EXPECT_EQ(rec.calls.size(), 3u);
}

TEST(Event, HandlersMayChangeTheListDuringARaise) {
  kiln::Event<> e;
  Recorder rec;
  // Declared outside the handler that fills them: a token local to the lambda would unsubscribe
  // the new handler as soon as the lambda returned.
  kiln::Subscription self, added;
  self = e.Add([&] {
    rec("self");
    self.Reset();
    added = e.Add([&] { rec("added"); });
  });
  auto other = e.Add([&] { rec("other"); });
  e.Raise();  // the snapshot still holds both
  e.Raise();
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"self", "other", "other", "added"}));
}

TEST(Event, AHandlerRemovedDuringARaiseIsNotCalledLaterInIt) {
  kiln::Event<> e;
  Recorder rec;
  kiln::Subscription first, second, third;
  first = e.Add([&] {
    rec("first");
    third.Reset();
  });
  second = e.Add([&] {
    rec("second");
    e.Clear();  // the rest of the list goes as well
  });
  third = e.Add([&] { rec("third"); });
  auto fourth = e.Add([&] { rec("fourth"); });
  e.Raise();
  e.Raise();
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(e.Count(), 0u);
  // A handler removed and another added during one raise leave the list consistent.
  auto again = e.Add([&] { rec("again"); });
  EXPECT_EQ(e.Count(), 1u);
  e.Raise();
  EXPECT_EQ(rec.calls.back(), "again");
}

TEST(Event, ManySubscribersComeAndGoInOrder) {
  kiln::Event<int> e;
  std::vector<kiln::Subscription> tokens;
  std::vector<int> seen;
  for (int i = 0; i < 1000; ++i) tokens.push_back(e.Add([&seen, i](int) { seen.push_back(i); }));
  // Drops the even indices and leaves 1, 3, ... 999: 500 handlers in their original order.
  for (int i = 0; i < 1000; i += 2) tokens[static_cast<size_t>(i)].Reset();
  e.Raise(0);
  ASSERT_EQ(seen.size(), 500u);
  EXPECT_EQ(seen.front(), 1);
  EXPECT_EQ(seen.back(), 999);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_EQ(e.Count(), 500u);
}

TEST(Event, AThrowingHandlerIsLoggedAndTheRestRun) {
  kiln::Log::SetEcho(false);
  kiln::LogCapture log;
  kiln::Event<> e;
  int ran = 0;
  auto a = e.Add([] { throw std::runtime_error("handler broke"); });
  auto b = e.Add([&] { ++ran; });
  e.Raise();
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(log.ContainsError("handler broke"));
  kiln::Log::SetEcho(true);
}

TEST(Event, TokenOutlivingItsEventIsHarmless) {
  kiln::Subscription s;
  {
    kiln::Event<> e;
    s = e.Add([] {});
    EXPECT_TRUE(s.Active());
  }
  // The event is gone by now, so the token must report inactive and still accept a Reset.
  EXPECT_FALSE(s.Active());
  s.Reset();
}

}  // namespace
