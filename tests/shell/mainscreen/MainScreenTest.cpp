/*
 * Drives the complete main screen by taps, swipes, direct requests and the back key, and checks
 * that its parts agree: page, visible panels, selected button, marker, analytics and events.
 * Several tests look twice, because a change happens in two stages. The new page, its button and
 * its report are there as soon as the input returns, while the end event and the hiding of the
 * other pages wait for the glide to finish.
 */
#include <gtest/gtest.h>

#include "engine/input/BaseRaycaster.h"
#include "engine/ui/GraphicRaycaster.h"
#include "shell/mainscreen/MainScreenFixture.h"

namespace {

using Panel = Corvane::Screens::MainScreenPanel;
using Strings = std::vector<std::string>;
using Panels = std::vector<Panel>;

class MainScreenPagerTest : public mainscreen_testing::MainScreenTest {};

TEST_F(MainScreenPagerTest, OpensOnTheMainMenuWithOnlyItsPageVisible) {
  EXPECT_EQ(snap->CurrentPage(), 2);
  EXPECT_EQ(navigator->ActiveScreenPanel(), pager->GetPanel(Panel::MainMenu).Panel.Get());
  EXPECT_EQ(Visible(), Panels{Panel::MainMenu});
  EXPECT_EQ(SelectedButtons(), Panels{Panel::MainMenu});
  EXPECT_FLOAT_EQ(MarkerX(), ButtonX(Panel::MainMenu));
  // The anchor's effect is off on the main menu and on for the other four panels.
  EXPECT_FALSE(AnchorActive());
}

TEST_F(MainScreenPagerTest, ATapOnAButtonPagesThereWithTheEventsInOrder) {
  Tap(ButtonPoint(Panel::Shop));
  EXPECT_EQ(events.calls, (Strings{"start:2", "changed:1"}));
  EXPECT_EQ(Reported(), Strings{"Shop"});
  // All five pages are shown while the pager glides, so no gap appears whichever page slides past.
  // Only the target is left once it has settled.
  EXPECT_EQ(Visible().size(), 5u);
  EXPECT_EQ(SelectedButtons(), Panels{Panel::Shop});
  EXPECT_TRUE(AnchorActive());
  Settle();
  EXPECT_EQ(events.calls, (Strings{"start:2", "changed:1", "end:1"}));
  EXPECT_EQ(Visible(), Panels{Panel::Shop});
  EXPECT_FLOAT_EQ(MarkerX(), ButtonX(Panel::Shop));
  EXPECT_EQ(navigator->ActiveScreenPanel(), pager->GetPanel(Panel::Shop).Panel.Get());
}

// Columns: the button tapped from the main menu -> its page.
class ButtonTable : public MainScreenPagerTest, public ::testing::WithParamInterface<Panel> {};

// The panel's enum value doubles as its page index, which is why it can be cast and compared with
// CurrentPage. In the MainMenu row both taps ask for the panel already shown, so nothing is
// reported; the other rows report the panel and then MainMenu.
TEST_P(ButtonTable, EachButtonPagesToItsPanelAndBack) {
  Panel panel = GetParam();
  Tap(ButtonPoint(panel));
  Settle();
  EXPECT_EQ(snap->CurrentPage(), static_cast<int>(panel));
  EXPECT_EQ(Visible(), Panels{panel});
  EXPECT_EQ(SelectedButtons(), Panels{panel});
  EXPECT_EQ(AnchorActive(), panel != Panel::MainMenu);
  Tap(ButtonPoint(Panel::MainMenu));
  Settle();
  EXPECT_EQ(snap->CurrentPage(), 2);
  Strings expected;
  if (panel != Panel::MainMenu) expected = {kiln::EnumName(panel), "MainMenu"};
  EXPECT_EQ(Reported(), expected);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ButtonTable,
                         ::testing::Values(Panel::Settings, Panel::Shop, Panel::MainMenu, Panel::DailyLevel, Panel::Profile),
                         [](const auto& info) { return kiln::EnumName(info.param); });

// The pages run 2, 3, 4, 3. Each swipe settles before the next, so every change gets its own start
// and end.
TEST_F(MainScreenPagerTest, SwipesPageToTheNeighboursAndTheBarFollows) {
  Swipe(-400);
  Settle();
  Swipe(-400);
  Settle();
  Swipe(400);
  Settle();
  EXPECT_EQ(events.calls,
            (Strings{"start:2", "changed:3", "end:3", "start:3", "changed:4", "end:4", "start:4", "changed:3", "end:3"}));
  EXPECT_EQ(Reported(), (Strings{"DailyLevel", "Profile", "DailyLevel"}));
  EXPECT_EQ(SelectedButtons(), Panels{Panel::DailyLevel});
  EXPECT_FLOAT_EQ(MarkerX(), ButtonX(Panel::DailyLevel));
  EXPECT_EQ(Visible(), Panels{Panel::DailyLevel});
}

// No frames pass after the request, so the end event, the marker and the visibility must all be
// final on return. The later tap on the same panel must not even raise a start.
TEST_F(MainScreenPagerTest, ARequestWithoutAnimationPagesAtOnceAndOneForTheCurrentPanelMovesNothing) {
  screen->ShowScreen(Panel::Profile, false);
  EXPECT_EQ(events.calls, (Strings{"start:2", "changed:4", "end:4"}));
  EXPECT_EQ(Reported(), Strings{"Profile"});
  EXPECT_EQ(Visible(), Panels{Panel::Profile});
  EXPECT_FLOAT_EQ(MarkerX(), ButtonX(Panel::Profile));
  events.Clear();
  Tap(ButtonPoint(Panel::Profile));
  Settle();
  EXPECT_TRUE(events.calls.empty());
  EXPECT_TRUE(Reported().empty());
  EXPECT_EQ(SelectedButtons(), Panels{Panel::Profile});
}

TEST_F(MainScreenPagerTest, AMissingPageIsLoggedAndLeavesThePagerWhereItIs) {
  // Asking by page number beyond the last page gives an index of -1 and a null panel, which
  // callers have to check for.
  auto info = pager->GetPanel(7);
  EXPECT_EQ(info.Index, -1);
  EXPECT_EQ(info.Panel.Get(), nullptr);
  EXPECT_TRUE(log.ContainsError("no panel on page 7"));
  // 9 is not the value of a panel; the request is logged and raises no event.
  screen->ShowScreen(static_cast<Panel>(9), false);
  EXPECT_TRUE(log.ContainsError("no page for the panel 9"));
  EXPECT_EQ(snap->CurrentPage(), 2);
  EXPECT_TRUE(events.calls.empty());
}

TEST_F(MainScreenPagerTest, TheBackKeyOpensTheExitPromptOnlyWithNoDialogUp) {
  screen->OnBack();
  ASSERT_TRUE(dialogs->HasActiveDialog());
  ASSERT_EQ(dialogs->ActiveDialogs().size(), 1u);
  // With the prompt already open, a second press must not stack another on top of it, so the count
  // stays 1.
  screen->OnBack();
  EXPECT_EQ(dialogs->ActiveDialogs().size(), 1u);
}

TEST_F(MainScreenPagerTest, PanelsTakeNoInputWhileALockingDialogOpensAndTakeItAgainOnceItIsOpen) {
  kiln::GraphicRaycaster* raycaster = pager->GetPanel(Panel::MainMenu).Panel->Raycaster();
  ASSERT_NE(raycaster, nullptr);
  dialogs->ShowExitDialog();
  // Checked without a frame in between: input has to be off from the very call that opens the
  // dialog, not from the next update.
  EXPECT_FALSE(raycaster->Enabled());
  Frames(60);
  EXPECT_TRUE(raycaster->Enabled());
}

}  // namespace
