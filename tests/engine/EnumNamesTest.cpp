/*
 * Checks that an enum declared through KILN_ENUM can be named, parsed from a name or a number and
 * listed, and that type names join namespaces with dots.
 */
#include <gtest/gtest.h>

#include "engine/EnumNames.h"

namespace {
// Dark is listed first but Light has the lowest number, so list order and numeric order differ.
// Mid has no initialiser and takes Light + 1 = 1.
KILN_ENUM(Shade, int, Dark = 2, Light = 0, Mid)
}  // namespace

TEST(EnumNames, NamesAndParseFollowTheTable) {
  EXPECT_EQ(kiln::EnumName(Shade::Dark), "Dark");
  EXPECT_EQ(kiln::EnumName(Shade::Mid), "Mid");
  EXPECT_EQ(static_cast<int>(Shade::Mid), 1);
  EXPECT_EQ(kiln::EnumName(static_cast<Shade>(7)), "7");  // a value with no member
  EXPECT_EQ(kiln::EnumParse<Shade>("Light"), Shade::Light);
  EXPECT_EQ(kiln::EnumParse<Shade>("light"), std::nullopt);  // case-sensitive
  EXPECT_EQ(kiln::EnumParse<Shade>("2"), Shade::Dark);
  EXPECT_EQ(kiln::EnumParse<Shade>(""), std::nullopt);
}

TEST(EnumNames, ValuesAreOrderedByNumber) {
  std::vector<Shade> expected{Shade::Light, Shade::Mid, Shade::Dark};
  EXPECT_EQ(kiln::EnumValues<Shade>(), expected);
}

namespace outer::inner {
struct Probe {};
}  // namespace outer::inner

TEST(TypeName, FullNameJoinsNamespacesWithDots) {
  EXPECT_EQ(kiln::FullTypeName<outer::inner::Probe>(), "outer.inner.Probe");
  EXPECT_EQ(kiln::ShortTypeName<outer::inner::Probe>(), "Probe");
}
