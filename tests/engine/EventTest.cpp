#include <gtest/gtest.h>

#include "engine/Event.h"
#include "support/EngineFixture.h"

namespace {

using testing_support::Recorder;

TEST(Event, RaisesInSubscriptionOrderAndTokensUnsubscribe) {
  kiln::Event<int> e;
  Recorder rec;
  auto a = e.Add([&](int v) { rec("a" + std::to_string(v)); });
  {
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
  EXPECT_FALSE(s.Active());
  s.Reset();
}

}  // namespace
