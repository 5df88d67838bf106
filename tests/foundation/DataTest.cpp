/*
 * Checks Data, a value holder that raises an event when it is set, and the read view that exposes
 * the same value and event. Handlers stay subscribed as long as the token returned by AddOnChange
 * lives, so the tests keep tokens in locals even where they don't use them. The later tests pin
 * down what happens when handlers throw, or change the subscriptions or the value during a raise.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "foundation/Data.h"

namespace {

// Records the values OnChange raised, in order.
struct Recorder {
  std::vector<int> seen;
  auto Handler() {
    // The handler captures this, so the recorder must stay in place and outlive the subscription.
    // The tests declare it before the token, which is destroyed first.
    return [this](const int& v) { seen.push_back(v); };
  }
};

TEST(Data, ConstructionStoresWithoutNotifying) {
  Utils::Data<int> data(5);
  Recorder r;
  auto token = data.AddOnChange(r.Handler());
  EXPECT_EQ(data.Value(), 5);
  EXPECT_EQ(static_cast<int>(data), 5);
  // Subscribing doesn't replay the current value to the new handler.
  EXPECT_TRUE(r.seen.empty());
}

TEST(Data, SettingTheSameValueNotifiesAgain) {
  Utils::Data<int> data(1);
  Recorder r;
  auto token = data.AddOnChange(r.Handler());
  // There is no comparison with the old value: both SetValue and assignment raise, even for an
  // equal one.
  data.SetValue(1);
  data = 1;
  EXPECT_EQ(r.seen, (std::vector<int>{1, 1}));
}

TEST(Data, SetWithoutNotifyThenNotifyRaisesOnceWithTheNewValue) {
  Utils::Data<int> data(1);
  Recorder r;
  auto token = data.AddOnChange(r.Handler());
  data.SetWithoutNotify(7);
  EXPECT_TRUE(r.seen.empty());
  data.Notify();
  EXPECT_EQ(r.seen, (std::vector<int>{7}));
}

TEST(Data, ReadViewSeesTheValueAndSubscribesToTheSameEvent) {
  Utils::Data<std::string> data("a");
  auto& read = data.ReadInfo();
  std::vector<std::string> seen;
  auto token = read.AddOnChange([&](const std::string& v) { seen.push_back(v); });
  data.SetValue("b");
  EXPECT_EQ(read.Value(), "b");
  EXPECT_EQ(static_cast<const std::string&>(read), "b");
  EXPECT_EQ(seen, (std::vector<std::string>{"b"}));
}

TEST(Data, RemovalWorksAcrossDataAndReadView) {
  Utils::Data<int> data(0);
  Recorder viaRead, viaData;
  auto addedThroughRead = data.ReadInfo().AddOnChange(viaRead.Handler());
  auto addedThroughData = data.AddOnChange(viaData.Handler());
  // Each token is removed through the side that didn't issue it, which works only if both sides
  // share one event.
  data.RemoveOnChange(addedThroughRead);
  data.ReadInfo().RemoveOnChange(addedThroughData);
  data.SetValue(3);
  EXPECT_TRUE(viaRead.seen.empty());
  EXPECT_TRUE(viaData.seen.empty());
}

TEST(Data, DroppingTheTokenUnsubscribes) {
  Utils::Data<int> data(0);
  Recorder r;
  {
    auto token = data.AddOnChange(r.Handler());
    data.SetValue(1);
  }
  data.SetValue(2);
  EXPECT_EQ(r.seen, (std::vector<int>{1}));
}

TEST(Data, HandlersRunInOrderAndAThrowingOneIsLoggedNotFatal) {
  kiln::LogCapture log;
  Utils::Data<int> data(0);
  std::vector<std::string> order;
  auto a = data.AddOnChange([&](const int&) { order.push_back("a"); });
  // The exception is caught per handler, so "c" still runs and SetValue returns normally.
  auto b = data.AddOnChange([&](const int&) -> void { throw std::runtime_error("broken handler"); });
  auto c = data.AddOnChange([&](const int&) { order.push_back("c"); });
  data.SetValue(1);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "c"}));
  EXPECT_TRUE(log.ContainsError("broken handler"));
}

TEST(Data, HandlerChangesDuringARaiseShowFromTheNextRaise) {
  Utils::Data<int> data(0);
  Recorder late;
  kiln::Subscription lateToken;
  std::vector<int> first;
  // The token is declared ahead of the lambda so that the handler can capture it and unsubscribe
  // itself. The captures are still used after Reset, so the event must keep a running handler
  // alive until it returns.
  kiln::Subscription firstToken;
  firstToken = data.AddOnChange([&](const int& v) {
    first.push_back(v);
    firstToken.Reset();  // removes itself
    lateToken = data.AddOnChange(late.Handler());
    data.SetWithoutNotify(99);  // later handlers still get the raised value
  });
  Recorder second;
  auto secondToken = data.AddOnChange(second.Handler());
  // This raise runs the handlers subscribed at its start. The first handler leaves and adds the
  // late one, and the second still receives 1 although the stored value is already 99. The raise
  // of 2 then reaches only the second and the late handler.
  data.SetValue(1);
  EXPECT_EQ(first, (std::vector<int>{1}));
  EXPECT_EQ(second.seen, (std::vector<int>{1}));
  EXPECT_TRUE(late.seen.empty());
  data.SetValue(2);
  EXPECT_EQ(first, (std::vector<int>{1}));
  EXPECT_EQ(second.seen, (std::vector<int>{1, 2}));
  EXPECT_EQ(late.seen, (std::vector<int>{2}));
}

TEST(Data, ReadViewOutlivesAMove) {
  Utils::Data<int> data(4);
  // Plain auto copies the view. The copy must refer to state that travels with the move, not to
  // the moved-from object.
  auto read = data.ReadInfo();
  Utils::Data<int> moved = std::move(data);
  moved.SetValue(8);
  EXPECT_EQ(read.Value(), 8);
}

}  // namespace
