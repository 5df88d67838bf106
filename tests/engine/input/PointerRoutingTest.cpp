/*
 * Checks which object a screen position picks, and which handler calls follow when pointers press,
 * move and release there. A test builds a small scene on the fixture's canvas with MakeImage, then
 * asks TopHit for the front object or plays Down, Move, Up and Tap and compares events.calls, the
 * ordered record of what the handlers got. Positions count from the parent's corner, so a child's
 * small offset can land on the same screen point as {540, 960} on the root canvas. The last two
 * tests need no scene: they read the Input state, where a queued change shows only after a frame
 * has run.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/SortingLayer.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/ui/UiFixture.h"

namespace {

using kiln::Vector2;
using Calls = std::vector<std::string>;

class PointerRoutingTest : public ui_testing::UiTest {};

// Front covers x 490 to 590 and Back 440 to 640. At 540 both contain the point and the later one
// wins, at 620 only Back is left, and {900, 100} lies outside both, which gives null.
TEST_F(PointerRoutingTest, TheLaterSiblingIsHitFirst) {
  MakeImage("Back", {540, 960}, {200, 200});
  auto* front = MakeImage("Front", {540, 960}, {100, 100});
  EXPECT_EQ(TopHit({540, 960}), &front->GetGameObject());
  EXPECT_EQ(TopHit({620, 960})->Name(), "Back");
  EXPECT_EQ(TopHit({900, 100}), nullptr);
}

TEST_F(PointerRoutingTest, AChildDrawsOverItsParent) {
  auto* parent = MakeImage("Parent", {540, 960}, {300, 300});
  // 150 in from the corner of the 300-wide parent is its centre, so parent and child both contain
  // the tested point.
  MakeImage("Child", {150, 150}, {50, 50}, parent);
  MakeImage("Sibling", {100, 100}, {50, 50});
  EXPECT_EQ(TopHit({540, 960})->Name(), "Child");
}

// Columns: sorting layer and order of the second canvas -> which canvas's image is hit.
struct SortCase {
  std::string layer;
  // Weighed against the root canvas's order of 5, and only when both canvases share a layer.
  int order;
  std::string expected;
};
class CanvasSortTable : public PointerRoutingTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(CanvasSortTable, CanvasesSortByLayerThenOrderThenSceneOrder) {
  // The list runs from bottom to top and is compared before the order: in Front an order of -100
  // still beats the root canvas's 5, and in Back an order of 100 still loses to it.
  kiln::SortingLayer::SetLayers({"Back", "Default", "Front"});
  MakeImage("InFirst", {540, 960}, {100, 100});
  canvas->sortingOrder = 5;
  auto* second = MakeCanvas("Second", GetParam().order);
  second->SetSortingLayerName(GetParam().layer);
  MakeImage("InSecond", {540, 960}, {100, 100}, &second->GetTransform());
  EXPECT_EQ(TopHit({540, 960})->Name(), GetParam().expected);
  // The layer list is set through a static call and does not belong to this test's canvases, so it
  // is put back to the one default layer.
  kiln::SortingLayer::SetLayers({"Default"});
}

INSTANTIATE_TEST_SUITE_P(Cases, CanvasSortTable,
                         ::testing::Values(SortCase{"Default", 6, "InSecond"}, SortCase{"Default", 4, "InFirst"},
                                           SortCase{"Default", 5, "InSecond"},  // tie: the later root draws over
                                           SortCase{"Front", -100, "InSecond"}, SortCase{"Back", 100, "InFirst"}));

TEST_F(PointerRoutingTest, ANestedCanvasWithOverrideSortingDrawsInItsOwnOrder) {
  auto* nested = MakeCanvas("Nested", 10, &canvas->GetTransform());
  nested->overrideSorting = true;
  MakeImage("Low", {50, 50}, {100, 100}, &nested->GetTransform());
  MakeImage("High", {540, 960}, {100, 100});  // later, but in the root canvas's order 0
  EXPECT_EQ(TopHit({540, 960})->Name(), "Low");
  // Without the override the order of 10 no longer counts. The nested canvas takes its place among
  // the root's children, where High comes later and wins.
  nested->overrideSorting = false;
  EXPECT_EQ(TopHit({540, 960})->Name(), "High");
}

// Columns: what is done to the front image's surroundings -> whether the back image
// is then hit (the front one no longer takes the pointer).
struct BlockCase {
  const char* name;
  // A plain function pointer, so a case's lambda must not capture; it works on the two arguments
  // alone.
  void (*apply)(kiln::RectTransform& front, kiln::Canvas& canvas);
  // True when the front image must still be hit, false when the hit must fall through to Back.
  bool frontHit;
};
class BlockTable : public PointerRoutingTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(BlockTable, WhatKeepsAGraphicFromTakingThePointer) {
  MakeImage("Back", {540, 960}, {300, 300});
  auto* front = MakeImage("Front", {540, 960}, {100, 100});
  GetParam().apply(*front, *canvas);
  auto* hit = TopHit({540, 960});
  if (GetParam().frontHit) {
    EXPECT_EQ(hit, &front->GetGameObject());
  } else {
    // Back is 300 wide and lies under the same point, so something must be hit even when the front
    // image is out. The assert also ends the test before a null is dereferenced.
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Name(), "Back");
  }
}

// The function at the end names each case after its name field, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlockTable,
    ::testing::Values(
        BlockCase{"plain", [](kiln::RectTransform&, kiln::Canvas&) {}, true},
        BlockCase{"not_a_raycast_target",
                  [](kiln::RectTransform& f, kiln::Canvas&) { f.GetGameObject().GetComponent<kiln::Image>()->raycastTarget = false; },
                  false},
        BlockCase{"graphic_disabled",
                  [](kiln::RectTransform& f, kiln::Canvas&) { f.GetGameObject().GetComponent<kiln::Image>()->SetEnabled(false); },
                  false},
        BlockCase{"object_inactive", [](kiln::RectTransform& f, kiln::Canvas&) { f.GetGameObject().SetActive(false); }, false},
        BlockCase{"group_blocks_no_raycasts",
                  [](kiln::RectTransform& f, kiln::Canvas&) {
                    f.GetGameObject().AddComponent<kiln::CanvasGroup>()->blocksRaycasts = false;
                  },
                  false},
        BlockCase{"group_off_but_disabled",
                  [](kiln::RectTransform& f, kiln::Canvas&) {
                    auto* g = f.GetGameObject().AddComponent<kiln::CanvasGroup>();
                    // Enabled, this group would let the pointer through as in the case before.
                    // Disabled, its setting is ignored and the front image is hit.
                    g->blocksRaycasts = false;
                    g->SetEnabled(false);
                  },
                  true},
        BlockCase{"transparent_group_still_blocks",
                  [](kiln::RectTransform& f, kiln::Canvas&) { f.GetGameObject().AddComponent<kiln::CanvasGroup>()->alpha = 0; },
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

// Inner's centre is also Panel's centre, so the first check finds neither: the panel's group takes
// out the panel and everything below it. The group added to Inner then cuts the link to the groups
// above, which brings back Inner but not Panel.
TEST_F(PointerRoutingTest, AGroupAboveBlocksTheSubtreeUntilAGroupIgnoresItsParents) {
  auto* panel = MakeImage("Panel", {540, 960}, {400, 400});
  panel->GetGameObject().AddComponent<kiln::CanvasGroup>()->blocksRaycasts = false;
  auto* inner = MakeImage("Inner", {200, 200}, {100, 100}, panel);
  EXPECT_EQ(TopHit({540, 960}), nullptr);
  auto* g = inner->GetGameObject().AddComponent<kiln::CanvasGroup>();
  g->ignoreParentGroups = true;
  EXPECT_EQ(TopHit({540, 960}), &inner->GetGameObject());
}

TEST_F(PointerRoutingTest, ADisabledRaycasterHitsNothingOnItsCanvas) {
  MakeImage("Image", {540, 960}, {100, 100});
  canvas->GetComponent<kiln::GraphicRaycaster>()->SetEnabled(false);
  EXPECT_EQ(TopHit({540, 960}), nullptr);
  // The same raycaster feeds event routing, so a tap over the image must not even produce an
  // enter.
  Tap({540, 960});
  EXPECT_TRUE(events.calls.empty());
}

TEST_F(PointerRoutingTest, ANestedCanvasWithoutItsOwnRaycasterIsNotHit) {
  auto* rt = kiln::CreateUIObject("Nested", &canvas->GetTransform());
  // Added by hand with a Canvas alone, unlike the canvases from MakeCanvas. The root's raycaster
  // does not reach into it, so the image inside stays unhit although it covers the point.
  rt->GetGameObject().AddComponent<kiln::Canvas>();
  MakeImage("Inside", {50, 50}, {100, 100}, rt);
  // The nested canvas's rect is 100 x 100 at the centre; its child sits relative to it.
  EXPECT_EQ(TopHit({540, 960}), nullptr);
}

TEST_F(PointerRoutingTest, AMaskClipsHitsOnItsChildren) {
  auto* mask = MakeImage("Mask", {540, 960}, {100, 100});
  mask->GetGameObject().AddComponent<kiln::Mask>();
  // Wide spans x 240 to 840 on screen, but the mask lets through only 490 to 590. The point at 700
  // is inside Wide and outside the mask, so it hits nothing.
  MakeImage("Wide", {50, 50}, {600, 100}, mask);
  EXPECT_EQ(TopHit({540, 960})->Name(), "Wide");
  EXPECT_EQ(TopHit({700, 960}), nullptr);
}

// The click comes after the up and before the exit, and the exit follows because a lifted touch no
// longer hovers over anything.
TEST_F(PointerRoutingTest, ATapSendsDownUpAndClickWithEnterAndExitAround) {
  MakeImage("Button", {540, 960}, {200, 100});
  Tap({540, 960});
  EXPECT_EQ(events.calls, (Calls{"Button:enter", "Button:down", "Button:up", "Button:click", "Button:exit"}));
}

TEST_F(PointerRoutingTest, AClickComesOnlyWhenReleasedOverThePressedElement) {
  MakeImage("A", {300, 960}, {200, 100});
  MakeImage("B", {800, 960}, {200, 100});
  // The up still goes to A, which took the press, while B gets no call at all, not even an enter.
  Down({300, 960});
  Up({800, 960});  // released elsewhere: no click anywhere
  EXPECT_EQ(events.calls, (Calls{"A:enter", "A:down", "A:up", "A:exit"}));
  events.Clear();
  Down({300, 960});
  Move({305, 960});  // small wobble, under the drag threshold
  Up({303, 960});
  EXPECT_EQ(events.calls, (Calls{"A:enter", "A:down", "A:up", "A:click", "A:exit"}));
}

TEST_F(PointerRoutingTest, ADragPastTheThresholdEndsThePressAndNoClickFollows) {
  auto* item = MakeImage("Item", {540, 960}, {400, 400});
  Down({500, 960});
  // Only 5 from the press point, which is still a press and adds no call.
  Move({505, 960});
  EXPECT_EQ(events.calls, (Calls{"Item:enter", "Item:down"}));
  // Now 30 from the press point: the drag begins, and this same move also delivers the first drag
  // call.
  Move({530, 960});
  Move({560, 970});
  Up({560, 970});
  EXPECT_EQ(events.calls, (Calls{"Item:enter", "Item:down", "Item:begin", "Item:drag", "Item:drag", "Item:up",
                                 "Item:end", "Item:exit"}));
  auto* h = item->GetGameObject().GetComponent<ui_testing::RecordingHandler>();
  // The delta is measured from the previous move, {560, 970} less {530, 960}, while the press
  // position stays where the pointer first went down.
  EXPECT_EQ(h->lastDelta, (Vector2{30, 10}));
  EXPECT_EQ(h->lastPressPosition, (Vector2{500, 960}));
}

// A handler that hands its drag to its parent, as a list item inside a scroll view.
class HandOver : public kiln::Component, public kiln::IBeginDragHandler, public kiln::IDragHandler {
 public:
  // Must be set before a drag starts, since both handlers call through it.
  testing_support::Recorder* recorder = nullptr;
  void OnBeginDrag(kiln::PointerEventData& e) override {
    (*recorder)("item:begin");
    kiln::GameObject* parent = GetGameObject().Parent();
    // Redirects the later drag and end calls to the parent. The begin has already been delivered
    // to this object, so the parent's own begin has to be sent by hand on the next line.
    e.SetPointerDrag(parent);
    kiln::ExecuteEvents::Execute(parent, &kiln::IBeginDragHandler::OnBeginDrag, e);
  }
  void OnDrag(kiln::PointerEventData&) override { (*recorder)("item:drag"); }
};

// HandOver takes only the begin and the drag, so the enter and the down over Item are recorded by
// List. After the handover no item:drag may appear, and List gets the full run from begin to end.
TEST_F(PointerRoutingTest, ADragHandedToAnotherObjectGoesOnThere) {
  auto* list = MakeImage("List", {540, 960}, {600, 600});
  auto* item = MakeImage("Item", {300, 300}, {200, 200}, list, false);
  item->GetGameObject().AddComponent<HandOver>()->recorder = &events;
  Down({540, 960});
  Move({540, 1000});
  Move({540, 1040});
  Up({540, 1040});
  EXPECT_EQ(events.calls, (Calls{"List:enter", "List:down", "item:begin", "List:begin", "List:drag", "List:drag",
                                 "List:up", "List:end", "List:exit"}));
}

// Left is centred at {390, 960} and Right at {690, 960}, both inside Panel. Enters run from the
// child outwards. Crossing from Left to Right leaves Panel without a call, as it contains both,
// and it exits only when the mouse reaches {100, 100}.
TEST_F(PointerRoutingTest, TheMouseHoversAndExitsOnlyThePartOfTheHierarchyItLeaves) {
  auto* panel = MakeImage("Panel", {540, 960}, {600, 600});
  MakeImage("Left", {150, 300}, {100, 100}, panel);
  MakeImage("Right", {450, 300}, {100, 100}, panel);
  int mouse = kiln::Input::kMouse;
  Move({390, 960}, mouse);
  Move({690, 960}, mouse);
  Move({100, 100}, mouse);
  EXPECT_EQ(events.calls, (Calls{"Left:enter", "Panel:enter", "Left:exit", "Right:enter", "Right:exit", "Panel:exit"}));
}

TEST_F(PointerRoutingTest, APressedObjectDestroyedMidPressGetsNothingAndNothingBreaks) {
  auto* a = MakeImage("A", {540, 960}, {200, 200});
  Down({540, 960});
  kiln::Destroy(&a->GetGameObject());
  // The frame lets the destruction take effect before the release, which then finds its pressed
  // object gone: no up, click or exit follows.
  Frames(1);
  Up({540, 960});
  EXPECT_EQ(events.calls, (Calls{"A:enter", "A:down"}));
  EXPECT_EQ(log.Count(kiln::LogLevel::Error), 0u);
}

TEST_F(PointerRoutingTest, TwoTouchesAreRoutedApart) {
  MakeImage("A", {300, 960}, {200, 200});
  MakeImage("B", {800, 960}, {200, 200});
  // Input is called directly so that both touches go down within one frame under their own ids. B
  // is released first, and the calls keep that order without mixing the two presses.
  kiln::Input::PointerDown({300, 960}, 0);
  kiln::Input::PointerDown({800, 960}, 1);
  Frames(1);
  kiln::Input::PointerUp({800, 960}, 1);
  kiln::Input::PointerUp({300, 960}, 0);
  Frames(1);
  EXPECT_EQ(events.calls, (Calls{"A:enter", "A:down", "B:enter", "B:down", "B:up", "B:click", "B:exit", "A:up",
                                 "A:click", "A:exit"}));
}

TEST_F(PointerRoutingTest, AThrowingHandlerIsLoggedAndRoutingGoesOn) {
  struct Thrower : kiln::Component, kiln::IPointerDownHandler {
    void OnPointerDown(kiln::PointerEventData&) override { throw std::runtime_error("boom"); }
  };
  auto* a = MakeImage("A", {540, 960}, {200, 200});
  // Sits beside the image's recording handler, which must still get its down and everything after
  // it.
  a->GetGameObject().AddComponent<Thrower>();
  Tap({540, 960});
  EXPECT_TRUE(log.ContainsError("boom"));
  EXPECT_EQ(events.calls, (Calls{"A:enter", "A:down", "A:up", "A:click", "A:exit"}));
}

// The tap is only queued until a frame picks it up. The first frame shows the key down and held,
// the second shows the up, and by the third it is no longer held.
TEST_F(PointerRoutingTest, TheBackKeyReadsAsDownForOneFrame) {
  kiln::Input::TapKey(kiln::KeyCode::Escape);
  EXPECT_FALSE(kiln::Input::GetKeyDown(kiln::KeyCode::Escape));
  Frames(1);
  EXPECT_TRUE(kiln::Input::GetKeyDown(kiln::KeyCode::Escape));
  EXPECT_TRUE(kiln::Input::GetKey(kiln::KeyCode::Escape));
  Frames(1);
  EXPECT_FALSE(kiln::Input::GetKeyDown(kiln::KeyCode::Escape));
  EXPECT_TRUE(kiln::Input::GetKeyUp(kiln::KeyCode::Escape));
  Frames(1);
  EXPECT_FALSE(kiln::Input::GetKey(kiln::KeyCode::Escape));
}

// Touch 0 doubles as mouse button 0. The down reads true for one frame and the held state lasts
// until the release; in the frame that reports the up, the touch has already left the count.
TEST_F(PointerRoutingTest, ThePrimaryPointerDrivesTheMouseButtonQueries) {
  kiln::Input::PointerDown({10, 20}, 0);
  Frames(1);
  EXPECT_TRUE(kiln::Input::GetMouseButtonDown(0));
  EXPECT_EQ(kiln::Input::MousePosition(), (Vector2{10, 20}));
  EXPECT_EQ(kiln::Input::TouchCount(), 1);
  Frames(1);
  EXPECT_FALSE(kiln::Input::GetMouseButtonDown(0));
  EXPECT_TRUE(kiln::Input::GetMouseButton(0));
  kiln::Input::PointerUp({10, 20}, 0);
  Frames(1);
  EXPECT_TRUE(kiln::Input::GetMouseButtonUp(0));
  EXPECT_EQ(kiln::Input::TouchCount(), 0);
}

}  // namespace
