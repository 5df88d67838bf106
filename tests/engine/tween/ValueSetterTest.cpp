// The setter a plain interpolation writes through: what it holds is called with the
// value, survives moves and is destroyed exactly once, in place or on the heap.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

#include "engine/tween/ValueSetter.h"

namespace {

using kiln::detail::ValueSetter;

TEST(ValueSetter, CallsWhatItHoldsAfterMovesAndLetsGoOfItOnce) {
  // A shared count sees every copy of the captures: once the setter and all its moves
  // have let go of them, only `seen` itself and the copy inside `wrapped` are left.
  auto seen = std::make_shared<float>(0.0f);
  std::array<char, 64> padding{};  // too large to sit in place
  std::function<void(float)> wrapped = [seen](float v) { *seen = v * 3; };
  struct Case {
    const char* what;
    std::function<ValueSetter<float>()> make;
    float expected;
  };
  const Case cases[] = {
      {"small lambda", [&] { return ValueSetter<float>([seen](float v) { *seen = v; }); }, 2.0f},
      {"large lambda", [&] { return ValueSetter<float>([seen, padding](float v) { *seen = v + padding[0] + 1; }); },
       3.0f},
      {"std::function", [&] { return ValueSetter<float>(wrapped); }, 6.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      ValueSetter<float> first = c.make();
      ValueSetter<float> second(std::move(first));
      ValueSetter<float> third;
      third = std::move(second);
      EXPECT_FALSE(first);
      EXPECT_FALSE(second);
      ASSERT_TRUE(third);
      third(2.0f);
      EXPECT_EQ(*seen, c.expected);
    }
    EXPECT_EQ(seen.use_count(), 2) << "the setter and its moves let go of the captures";  // seen and `wrapped`
  }
}

TEST(ValueSetter, NothingToCallIsEmpty) {
  EXPECT_FALSE(ValueSetter<float>());
  EXPECT_FALSE(ValueSetter<float>(std::function<void(float)>()));
  void (*none)(float) = nullptr;
  EXPECT_FALSE(ValueSetter<float>(none));
}

}  // namespace
