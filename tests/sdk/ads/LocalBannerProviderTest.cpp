/*
 * Drives the local banner provider with a stub placement and checks both sides of a call: what the
 * provider says about itself and which events the placement receives. Position None asks for the
 * banner made earlier, so it needs a Show with a real position before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/ads/LocalBannerProvider.h"

namespace {

using Ads::AdBannerPosition;
using Ads::AdEvents;

// The provider asks it for permission through CanShow and reports back through its OnEvent; a test
// switches the permission by the field.
class Placement : public Ads::IAdPlacement {
 public:
  const std::string& Id() const override { return id; }
  bool CanShow() const override { return canShow; }
  std::string id = "BannerOnGameScreen";
  bool canShow = true;
};

TEST(LocalBannerProvider, ShowsWhereAskedReportsToThePlacementAndHides) {
  Ads::LocalBannerProvider banner;
  Placement placement;
  std::vector<AdEvents> events;
  auto token = placement.OnEvent.Add([&](AdEvents e) { events.push_back(e); });

  banner.Show(placement, AdBannerPosition::None);
  EXPECT_FALSE(banner.IsShown()) << "no banner was ever created";
  banner.Show(placement, AdBannerPosition::BottomCenter);
  EXPECT_TRUE(banner.IsShown());
  banner.Hide();
  EXPECT_FALSE(banner.IsShown());
  banner.Show(placement, AdBannerPosition::None);
  EXPECT_TRUE(banner.IsShown());
  EXPECT_EQ(banner.Position(), AdBannerPosition::BottomCenter) << "shown again where it was made";
  // Four calls to Show and Hide give three events, as the first one had no banner to show and
  // stays silent.
  EXPECT_EQ(events, (std::vector<AdEvents>{AdEvents::Shown, AdEvents::Hide, AdEvents::Shown}));
}

TEST(LocalBannerProvider, APlacementThatMayNotShowShowsNothing) {
  Ads::LocalBannerProvider banner;
  Placement placement;
  placement.canShow = false;
  banner.Show(placement, AdBannerPosition::BottomCenter);
  EXPECT_FALSE(banner.IsShown());
  // The refusal comes before anything is recorded as a call.
  EXPECT_TRUE(banner.Calls().empty());
}

}  // namespace
