/*
 * Checks who receives a drag that begins on something inside a pager's page: the scroll list under
 * the finger or the pager around it. MakeList puts a one-way ScrollRect and its direction chooser
 * on the start page, the inherited Swipe moves a pointer from the centre of the screen, and Settle
 * lets the glide run out. The outcome is then read from the pager's current page and the offset of
 * the list's content.
 */
#include <gtest/gtest.h>

#include "shell/mainscreen/ChoiceScrollFromDirectionMovement.h"
#include "shell/mainscreen/MainScreenDragHandler.h"
#include "shell/mainscreen/PagerFixture.h"

namespace {

using Corvane::Views::MainScreen::ChoiceScrollFromDirectionMovement;
using Corvane::Views::MainScreen::MainScreenDragHandler;

// A pager on page 2 of 5 whose page holds a 600 x 1200 list in the middle of the
// screen, scrolling one way over content three times its length.
class DragHandOverTest : public mainscreen_testing::PagerTest {
 protected:
  // Inertia is off so that no momentum carries the content on after the release. The closing frame
  // passes before a test makes its first press.
  void MakeList(bool vertical) {
    MakePager(5, 2);
    kiln::Transform* page = content->GetChild(2);
    auto* view = MakeImage("List", {kWidth / 2, kHeight / 2}, {600, 1200}, page, false);
    list = view->GetGameObject().AddComponent<kiln::ScrollRect>();
    list->horizontal = !vertical;
    list->vertical = vertical;
    list->inertia = false;
    listContent = kiln::CreateUIObject("ListContent", view);
    listContent->SetAnchorMin({0, 1});
    listContent->SetAnchorMax({0, 1});
    listContent->SetPivot({0, 1});
    // Only the scrolling axis is longer than the view: 3600 is 3 x 1200 and 1800 is 3 x 600. The
    // other axis equals the view, so it leaves nothing to scroll.
    listContent->SetSizeDelta(vertical ? kiln::Vector2{600, 3600} : kiln::Vector2{1800, 1200});
    listContent->SetAnchoredPosition({0, 0});
    list->content = listContent;
    choice = view->GetGameObject().AddComponent<ChoiceScrollFromDirectionMovement>();
    Frames(1);
  }
  // MakeList places the content at (0, 0), so the position itself is the distance moved.
  kiln::Vector2 ListMoved() const { return listContent->AnchoredPosition(); }

  kiln::ScrollRect* list = nullptr;
  kiln::RectTransform* listContent = nullptr;
  ChoiceScrollFromDirectionMovement* choice = nullptr;
};

// Columns: list direction, swipe (dx, dy) -> pager page after it, whether the list moved.
struct HandOverCase {
  const char* name;
  bool vertical;
  float dx, dy;
  int page;
  bool listMoved;
};
class HandOverTable : public DragHandOverTest, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(HandOverTable, ADragAlongTheListStaysWithItAndOneAcrossPagesTheScreen) {
  const HandOverCase& c = GetParam();
  MakeList(c.vertical);
  Swipe(c.dx, c.dy);
  Settle();
  EXPECT_EQ(snap->CurrentPage(), c.page);
  EXPECT_EQ(ListMoved() != kiln::Vector2(0, 0), c.listMoved);
  // Holds for handed-on drags too: the list must not believe it is still dragged after the finger
  // is up.
  EXPECT_FALSE(list->IsDragging());
}

// Swipe moves in two halves, so the second row first reports (-150, 100), more sideways than
// upward. In the last row the list lets go of the drag, but 10 units sideways are too few to turn
// the page: the pager stays on 2 and the list has not moved either.
INSTANTIATE_TEST_SUITE_P(
    Drags, HandOverTable,
    ::testing::Values(HandOverCase{"vertical_list_keeps_a_drag_straying_15_sideways", true, -14, 300, 2, true},
                      HandOverCase{"vertical_list_hands_on_a_drag_straying_more", true, -300, 200, 3, false},
                      HandOverCase{"vertical_list_hands_on_a_mostly_sideways_drag", true, 300, 30, 1, false},
                      HandOverCase{"horizontal_list_keeps_a_sideways_drag", false, -300, 10, 2, true},
                      HandOverCase{"horizontal_list_hands_on_an_upward_drag", false, -10, 300, 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragHandOverTest, EveryNewPressOnTheListChoosesAgainAfterADragWasHandedOn) {
  MakeList(true);
  // Handed to the pager, too short to turn the page: it ends at the pager, not here.
  Swipe(-40, 0);
  Settle();
  EXPECT_EQ(snap->CurrentPage(), 2);
  // A choice left over from the first press would keep this swipe from reaching the pager, and the
  // page would stay 2.
  Swipe(-300, 0);
  Settle();
  EXPECT_EQ(snap->CurrentPage(), 3);
}

TEST_F(DragHandOverTest, AnElementWithTheDragHandlerHandsItsDragsToThePager) {
  MakePager(5, 2);
  // Placed at the screen's centre, where Swipe presses by default, so the press lands on the
  // element.
  auto* element = MakeImage("Avatar", {kWidth / 2, kHeight / 2}, {300, 300}, content->GetChild(2), false);
  element->GetGameObject().AddComponent<MainScreenDragHandler>();
  Frames(1);
  Swipe(-300, 0);
  Settle();
  EXPECT_EQ(snap->CurrentPage(), 3);
}

}  // namespace
