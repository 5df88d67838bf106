/*
 * Checks where the snapping pager comes to rest and in which order it raises its events, on a bare
 * pager of five pages that starts on page 2. The three handlers write to one recorder, so a test
 * compares the whole order with a single list. Jumps and swipes share one pattern: start, then
 * page changed if the page differs, then end once the movement is over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "shell/mainscreen/PagerFixture.h"

namespace {

using Corvane::Views::MainScreen::HorizontalScrollSnap;

class HorizontalScrollSnapTest : public mainscreen_testing::PagerTest {
 protected:
  void SetUp() override {
    MakePager(5, 2);
    Frames(1);
    // The start event carries no page, so the handler reads CurrentPage, which still holds the old
    // page at that moment.
    start_ = snap->OnSelectionChangeStartEvent.Add([this] { events("start:" + std::to_string(snap->CurrentPage())); });
    changed_ = snap->OnSelectionPageChangedEvent.Add([this](int page) { events("changed:" + std::to_string(page)); });
    end_ = snap->OnSelectionChangeEndEvent.Add([this](int page) { events("end:" + std::to_string(page)); });
  }
  // Runs from 0 on page 0 to 1 on page 4, so page p rests at p / 4 and page 2 at 0.5.
  float Position() const { return scroll->HorizontalNormalizedPosition(); }

  kiln::Subscription start_, changed_, end_;
};

TEST_F(HorizontalScrollSnapTest, StartsOnItsStartingPageWithoutEvents) {
  EXPECT_EQ(snap->CurrentPage(), 2);
  EXPECT_FLOAT_EQ(Position(), 0.5f);
  EXPECT_TRUE(events.calls.empty());
}

TEST_F(HorizontalScrollSnapTest, AJumpRaisesStartAndPageChangedBeforeItReturnsAndEndOnceSettled) {
  snap->GoToScreen(4);
  EXPECT_EQ(events.calls, (std::vector<std::string>{"start:2", "changed:4"}));
  EXPECT_TRUE(snap->IsMoving());
  Settle();
  EXPECT_EQ(events.calls, (std::vector<std::string>{"start:2", "changed:4", "end:4"}));
  EXPECT_FLOAT_EQ(Position(), 1.0f);
  EXPECT_FALSE(snap->IsMoving());
}

TEST_F(HorizontalScrollSnapTest, AJumpDuringARunningChangeRaisesNoSecondStart) {
  snap->GoToScreen(3);
  snap->GoToScreen(0);
  // Finishes the glide without any frames passing: the end event and the final position are there
  // on return. The second call below finds nothing running and adds no event.
  snap->EndScreenChange();
  EXPECT_EQ(events.calls, (std::vector<std::string>{"start:2", "changed:3", "changed:0", "end:0"}));
  EXPECT_FLOAT_EQ(Position(), 0.0f);
  snap->EndScreenChange();
  EXPECT_EQ(events.calls.size(), 4u);
}

// Columns: swipe in screen units -> page after the swipe, whether the page changed.
struct SwipeCase {
  const char* name;
  float dx;
  int page;
};
class SwipeTable : public HorizontalScrollSnapTest, public ::testing::WithParamInterface<SwipeCase> {};

// The changed entry is expected only if the row leaves page 2. For -300 the list is start:2,
// changed:3, end:3; for -60 it is start:2, end:2.
TEST_P(SwipeTable, ASwipeTurnsAtMostToThePageItPointsAt) {
  Swipe(GetParam().dx);
  Settle();
  EXPECT_EQ(snap->CurrentPage(), GetParam().page);
  std::vector<std::string> expected{"start:2"};
  if (GetParam().page != 2) expected.push_back("changed:" + std::to_string(GetParam().page));
  expected.push_back("end:" + std::to_string(GetParam().page));
  EXPECT_EQ(events.calls, expected);
  EXPECT_NEAR(Position(), GetParam().page / 4.0f, 1e-4f);
}

// A page is 1080 wide, so -900 drags the view to about 2.83 pages, and the nearest page is 3.
INSTANTIATE_TEST_SUITE_P(Swipes, SwipeTable,
                         ::testing::Values(SwipeCase{"left_short_of_the_threshold_stays", -60, 2},
                                           SwipeCase{"left_turns_to_the_next_page", -300, 3},
                                           SwipeCase{"right_turns_to_the_previous_page", 300, 1},
                                           SwipeCase{"over_most_of_a_page_lands_on_the_nearest", -900, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HorizontalScrollSnapTest, ASwipePastTheLastPageStaysOnIt) {
  snap->GoToScreen(4);
  // The jump has to be over before the record is cleared, or its end event would land among those
  // of the swipe.
  snap->EndScreenChange();
  events.Clear();
  Swipe(-400);
  Settle();
  EXPECT_EQ(snap->CurrentPage(), 4);
  EXPECT_EQ(events.calls, (std::vector<std::string>{"start:4", "end:4"}));
}

}  // namespace
