/*
 * Checks how anchors, pivot, size delta and anchored position place a rect in its parent, and that
 * the placing holds when the parent is resized, moved or exchanged. Most tests put a rect into a
 * panel of known world bounds and compare world corners, sizes or anchored positions with numbers
 * worked out by hand. The canvas comes from the UI fixture and is 1080 wide with its centre at
 * (540, 960), which the expected values rest on. World corners run from bottom-left through
 * top-left and top-right to bottom-right.
 */
#include <gtest/gtest.h>

#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiFixture.h"

namespace {

using kiln::RectTransform;
using kiln::Vector2;
using kiln::Vector3;

class RectTransformTest : public ui_testing::UiTest {
 protected:
  // Anchors and pivot are left as CreateUIObject sets them, and the expected numbers need both to
  // be central: 540 - 200 to 540 + 200 across and 960 - 100 to 960 + 100 up. Each call makes
  // another panel.
  RectTransform* Panel() {
    // A 400 x 200 panel centred in the canvas.
    auto* p = kiln::CreateUIObject("Panel", &canvas->GetTransform());
    p->SetSizeDelta({400, 200});
    p->SetAnchoredPosition({0, 0});
    return p;
  }
};

// Columns: anchor min, anchor max, pivot, size delta, anchored position -> expected
// world corners bottom-left and top-right (the panel spans x 340..740, y 860..1060).
struct LayoutCase {
  Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  Vector2 bottomLeft, topRight;
};

class RectLayoutTable : public RectTransformTest, public ::testing::WithParamInterface<LayoutCase> {};

// Two opposite corners are enough for a rect that is not rotated. The anchored position is read
// back as well, so placing the rect must not alter what was set.
TEST_P(RectLayoutTable, AnchorsPivotAndSizePlaceTheRectInItsParent) {
  const auto& c = GetParam();
  auto* child = kiln::CreateUIObject("Child", Panel());
  child->SetAnchorMin(c.anchorMin);
  child->SetAnchorMax(c.anchorMax);
  child->SetPivot(c.pivot);
  child->SetSizeDelta(c.sizeDelta);
  child->SetAnchoredPosition(c.anchoredPosition);
  Vector3 corners[4];
  child->GetWorldCorners(corners);
  EXPECT_FLOAT_EQ(corners[0].x, c.bottomLeft.x);
  EXPECT_FLOAT_EQ(corners[0].y, c.bottomLeft.y);
  EXPECT_FLOAT_EQ(corners[2].x, c.topRight.x);
  EXPECT_FLOAT_EQ(corners[2].y, c.topRight.y);
  EXPECT_EQ(child->AnchoredPosition(), c.anchoredPosition);
}

// Where the anchors coincide, size delta is the size itself; where they are apart, it is added to
// the span between them. The margin case gives 400 - 20 by 200 - 20. The last case mixes both: the
// full width of 400, but a height of 30, raised by 5 from the bottom edge at 860.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectLayoutTable,
    ::testing::Values(
        // centred, centre pivot
        LayoutCase{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {490, 935}, {590, 985}},
        // bottom-left anchor, bottom-left pivot, offset
        LayoutCase{{0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {350, 880}, {450, 930}},
        // top-right anchor, top-right pivot
        LayoutCase{{1, 1}, {1, 1}, {1, 1}, {100, 50}, {0, 0}, {640, 1010}, {740, 1060}},
        // stretched with a margin of 10 on each side
        LayoutCase{{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {350, 870}, {730, 1050}},
        // stretched horizontally, fixed height at the bottom
        LayoutCase{{0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 5}, {340, 865}, {740, 895}}));

// Offsets run from the lower anchor to the bottom-left corner and from the upper anchor to the
// top-right one, so insets at the top right are negative: 400 - 10 - 30 = 360 and 200 - 20 - 40 =
// 140. Both setters change the same rect, hence the check that a new maximum leaves the minimum
// alone.
TEST_F(RectTransformTest, OffsetsMoveTheEdgesAndKeepTheOthers) {
  auto* child = kiln::CreateUIObject("Child", Panel());
  child->SetAnchorMin({0, 0});
  child->SetAnchorMax({1, 1});
  child->SetSizeDelta({0, 0});
  child->SetOffsetMin({10, 20});
  child->SetOffsetMax({-30, -40});
  EXPECT_EQ(child->OffsetMin(), (Vector2{10, 20}));
  EXPECT_EQ(child->OffsetMax(), (Vector2{-30, -40}));
  EXPECT_EQ(child->Size(), (Vector2{360, 140}));
  child->SetOffsetMax({0, 0});
  EXPECT_EQ(child->OffsetMin(), (Vector2{10, 20}));
  EXPECT_EQ(child->Size(), (Vector2{390, 180}));
}

// The children are not touched after the resize. The panel's right edge goes to 540 + 400 and the
// corner's pivot stays 5 left of it, with the same anchored position as before; the fill has no
// size of its own and takes the panel's.
TEST_F(RectTransformTest, AChildFollowsItsAnchorsWhenTheParentResizes) {
  auto* panel = Panel();
  auto* corner = kiln::CreateUIObject("Corner", panel);
  corner->SetAnchorMin({1, 1});
  corner->SetAnchorMax({1, 1});
  corner->SetAnchoredPosition({-5, -5});
  auto* fill = kiln::CreateUIObject("Fill", panel);
  fill->SetAnchorMin({0, 0});
  fill->SetAnchorMax({1, 1});
  fill->SetSizeDelta({0, 0});

  panel->SetSizeDelta({800, 400});
  EXPECT_EQ(corner->AnchoredPosition(), (Vector2{-5, -5}));
  EXPECT_FLOAT_EQ(corner->Position().x, 540 + 400 - 5);
  EXPECT_EQ(fill->Size(), (Vector2{800, 400}));
}

// Each call lays out one axis, so the second must leave the first's result in place. Top inset 10
// and height 50 put the bottom edge 60 below the panel's top; left inset 20 and width 100 put the
// right edge 120 in.
TEST_F(RectTransformTest, InsetFromAParentEdgeAnchorsToThatEdge) {
  auto* child = kiln::CreateUIObject("Child", Panel());
  child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 50);
  child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 20, 100);
  Vector3 corners[4];
  child->GetWorldCorners(corners);
  EXPECT_FLOAT_EQ(corners[1].x, 340 + 20);
  EXPECT_FLOAT_EQ(corners[1].y, 1060 - 10);
  EXPECT_FLOAT_EQ(corners[3].x, 340 + 120);
  EXPECT_FLOAT_EQ(corners[3].y, 1060 - 60);
}

TEST_F(RectTransformTest, WorldCornersOfARotatedRectTurnWithIt) {
  auto* panel = Panel();
  panel->SetLocalEulerAngles({0, 0, 90});
  Vector3 corners[4];
  panel->GetWorldCorners(corners);
  // After a quarter turn corner 0 is no longer the leftmost, so the extent is taken over all four.
  // The 200 is the panel's height, now lying across.
  float minX = corners[0].x, maxX = corners[0].x;
  for (auto& c : corners) minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
  EXPECT_NEAR(maxX - minX, 200, 1e-3);
}

// With its pivot at the bottom left the panel spans x 540 to 940 and y 960 to 1160, so (600, 1000)
// is (60, 40) from the pivot. The point at x = 500 lies inside the old bounds but outside the new
// ones, so bounds kept from before the change would show.
TEST_F(RectTransformTest, AScreenPointMapsIntoTheRectAroundItsPivot) {
  auto* panel = Panel();
  panel->SetPivot({0, 0});  // keeps the anchored position: the rect now starts at the centre
  Vector2 local;
  ASSERT_TRUE(kiln::RectTransformUtility::ScreenPointToLocalPointInRectangle(*panel, {600, 1000}, local));
  EXPECT_EQ(local, (Vector2{60, 40}));
  EXPECT_TRUE(kiln::RectTransformUtility::RectangleContainsScreenPoint(*panel, {600, 1000}));
  EXPECT_FALSE(kiln::RectTransformUtility::RectangleContainsScreenPoint(*panel, {500, 1000}));
}

// Both properties describe one place: a move by local position has to appear in the anchored
// position, which was zero before it.
TEST_F(RectTransformTest, MovingThroughThePlainTransformShowsInTheAnchoredPosition) {
  auto* panel = Panel();
  panel->SetLocalPosition(panel->LocalPosition() + Vector3{15, -5, 0});
  EXPECT_EQ(panel->AnchoredPosition(), (Vector2{15, -5}));
}

// The canvas is fitted again after the screen size is set, and one pixel is then one world unit,
// with the origin at the bottom left.
TEST_F(RectTransformTest, ARootCanvasCoversTheScreenInPixels) {
  kiln::Screen::Set(720, 1280, 0);
  canvas->FitToScreen();
  Vector3 corners[4];
  canvas->GetRectTransform()->GetWorldCorners(corners);
  EXPECT_EQ(corners[0], (Vector3{0, 0, 0}));
  EXPECT_EQ(corners[2], (Vector3{720, 1280, 0}));
}

}  // namespace

// The tests from here on are outside the unnamed namespace but still see its fixture and
// using-declarations, being in the same translation unit. Here the rect gets its anchors while it
// has no parent; moving it with false keeps those layout values, so the stretch is worked out anew
// against the panel.
TEST_F(RectTransformTest, AStretchedRectMadeAtTheTopFillsTheParentItMovesUnder) {
  auto* fill = kiln::CreateUIObject("Fill", nullptr);
  fill->SetAnchorMin({0, 0});
  fill->SetAnchorMax({1, 1});
  fill->SetSizeDelta({0, 0});
  auto* panel = Panel();
  fill->SetParent(panel, false);
  Vector3 corners[4];
  fill->GetWorldCorners(corners);
  EXPECT_EQ(fill->AnchoredPosition(), (Vector2{0, 0}));
  EXPECT_EQ(corners[0], (Vector3{340, 860, 0}));
  EXPECT_EQ(corners[2], (Vector3{740, 1060, 0}));
}

// Passing true keeps the world position, here (640, 1010), rather than the layout values.
TEST_F(RectTransformTest, ARectMovedKeepingItsWorldPlaceStaysWhereItWas) {
  auto* panel = Panel();
  auto* dot = kiln::CreateUIObject("Dot", &canvas->GetTransform());
  dot->SetSizeDelta({10, 10});
  dot->SetAnchoredPosition({100, 50});
  Vector3 before = dot->Position();
  dot->SetParent(panel, true);
  EXPECT_EQ(dot->Position(), before);
}

// The bar is laid out while its parent has no canvas to span. Moving the parent must therefore
// reach down to the bar too, which is not touched again: it becomes as wide as the canvas and
// keeps its height of 100.
TEST_F(RectTransformTest, ChildrenOfAStretchedRectFollowTheirAnchorsAfterItMovesUnderAParent) {
  auto* root = kiln::CreateUIObject("Screen", nullptr);
  root->SetAnchorMin({0, 0});
  root->SetAnchorMax({1, 1});
  root->SetSizeDelta({0, 0});
  auto* bar = kiln::CreateUIObject("Bar", root);
  bar->SetAnchorMin({0, 0});
  bar->SetAnchorMax({1, 0});
  bar->SetPivot({0.5f, 0});
  bar->SetSizeDelta({0, 100});
  bar->SetAnchoredPosition({0, 0});
  root->SetParent(&canvas->GetTransform(), false);
  Vector3 corners[4];
  bar->GetWorldCorners(corners);
  EXPECT_EQ(corners[0], (Vector3{0, 0, 0}));
  EXPECT_EQ(corners[2], (Vector3{1080, 100, 0}));
}

// A parent without a rect counts as one of size zero, so even stretched anchors leave the size
// delta as the whole size. Asking the plain object for its rect gives null, not a rect made on
// demand.
TEST_F(RectTransformTest, ARectUnderAPlainTransformMeasuresItsAnchorsFromNothing) {
  auto* plain = kiln::GameObject::Create("Plain", &canvas->GetTransform());
  auto* rect = kiln::CreateUIObject("Rect", &plain->GetTransform());
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({30, 20});
  EXPECT_EQ(kiln::GetRectTransform(*plain), nullptr);
  EXPECT_EQ(kiln::GetRectTransform(rect->GetGameObject()), rect);
  EXPECT_EQ(rect->Size(), (Vector2{30, 20}));  // the stretch spans an empty parent rect
  auto* child = kiln::CreateUIObject("Child", rect);
  child->SetAnchorMin({0, 0});
  child->SetAnchorMax({1, 1});
  child->SetSizeDelta({0, 0});
  EXPECT_EQ(child->Size(), (Vector2{30, 20}));  // and a rect under a rect spans it
}
