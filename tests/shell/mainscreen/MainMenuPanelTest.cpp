/*
 * Checks the main menu page: how game events turn into one animation sequence, how an input lock
 * follows that sequence, and what the background and the play button show. Tests either hand
 * PlayGameEventAnimations ready-made recorded animations, or fill the shared event queue and
 * select the panel, which builds the animations itself. Recorded starts and ends go to the same
 * recorder as the pager's events, so their relative order can be compared. Times are reached by
 * counting frames, 60 to the second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/PlayerGameProgress.h"
#include "data/settings/GameSettings.h"
#include "engine/tween/Tweening.h"
#include "meta/mainmenu/LevelCompleteMainMenuGameEvent.h"
#include "meta/mainmenu/MainMenuGameEventManager.h"
#include "shell/mainscreen/MainMenuPanelController.h"
#include "shell/mainscreen/MainScreenFixture.h"
#include "shell/screens/ScreensRouter.h"

namespace {

using Corvane::Screens::ScreensRouter;
using Corvane::Views::MainScreen::MainMenu::MainMenuPanelController;
using Corvane::Views::MainScreen::MainMenu::PlayGameButton;
namespace GameEvents = Corvane::Views::MainScreen::MainMenu::GameEvents;
using Panel = Corvane::Screens::MainScreenPanel;
using Strings = std::vector<std::string>;

// Carries nothing but its kind. It serves as a pending chapter for the background and as an event
// for which the play button returns no active tween.
struct ChapterEvent : GameEvents::BaseMainMenuGameEvent {
  GameEvents::GameEvent GameEvent() const override { return GameEvents::GameEvent::Chapter; }
};
// A kind the main menu has no animation for.
struct RateUsEvent : GameEvents::BaseMainMenuGameEvent {
  GameEvents::GameEvent GameEvent() const override { return GameEvents::GameEvent::RateUs; }
};

// An event animation of a given priority, delay and length that records its start
// and its end as "<name>:start" and "<name>:end".
class RecordedAnimation : public GameEvents::Animations::BaseMainMenuGameEventAnimation {
 public:
  // The overrides below use none of the base's arguments, so nulls and an arbitrary level event
  // are enough. The recorder is held by reference and must outlive the sequences that write to it;
  // here it belongs to the fixture.
  RecordedAnimation(std::string name, int priority, float delay, float length, testing_support::Recorder& recorder)
      : BaseMainMenuGameEventAnimation(nullptr, std::make_shared<GameEvents::LevelCompleteMainMenuGameEvent>(1, 0),
                                       nullptr),
        name_(std::move(name)), priority_(priority), delay_(delay), length_(length), recorder_(recorder) {}
  int Priority() const override { return priority_; }
  float Delay() const override { return delay_; }
  // The callback parameter is left unnamed and is not called, so what is recorded depends on the
  // sequence alone.
  kiln::Tween StartAnimation(std::function<void(bool)>) override {
    // The animation object is gone once the sequence is built: capture what it records.
    kiln::Sequence s = kiln::Tweening::NewSequence();
    // Taking the address of a reference member yields the recorder itself, so the lambda keeps no
    // pointer into this object. The name is copied for the same reason.
    s.InsertCallback(0, [name = name_, recorder = &recorder_] { (*recorder)(name + ":start"); });
    s.AppendInterval(length_);
    s.OnComplete([name = name_, recorder = &recorder_] { (*recorder)(name + ":end"); });
    return s;
  }

 private:
  std::string name_;
  int priority_;
  float delay_, length_;
  testing_support::Recorder& recorder_;
};

class MainMenuPanelTest : public mainscreen_testing::MainScreenTest {
 protected:
  void SetUp() override {
    MainScreenTest::SetUp();
    // The unchecked cast relies on the template putting a MainMenuPanelController on the main
    // menu's page.
    panel = static_cast<MainMenuPanelController*>(pager->GetPanel(Panel::MainMenu).Panel.Get());
    events.Clear();
  }
  void TearDown() override {
    // The settings are a singleton that outlives the test, so a switch left on would lock input in
    // later tests.
    GameSettings().UxSettings.LevelCompleteMainMenuAnimations.LockScreen.Enabled = false;
    MainScreenTest::TearDown();
  }
  static Corvane::Models::Data::Settings::GameSettings& GameSettings() {
    return Corvane::Models::Data::Settings::GameSettings::Instance();
  }
  MainMenuPanelController::AnimationPtr Animation(std::string name, int priority, float delay = 0, float length = 0.5f) {
    return std::make_shared<RecordedAnimation>(std::move(name), priority, delay, length, events);
  }
  bool Locked() const { return ScreensRouter::Instance()->HasLockScreen(); }
  PlayGameButton* Play() const { return panel->playGameButton.Get(); }
  std::string Title() const { return Play()->titleText->GetText(); }

  MainMenuPanelController* panel = nullptr;
};

// Lower numbers play first, and a group begins when the one before it has ended. b runs from 0 to
// 0.5 s; then a starts at 0.5 s and c, delayed by 0.1 s within the same group, at 0.6 s. The three
// checks at 0.17, 0.53 and 0.67 s fall between these moments.
TEST_F(MainMenuPanelTest, EventsPlayInPriorityGroupsOneAfterTheOther) {
  panel->PlayGameEventAnimations({Animation("a", 2), Animation("b", 0), Animation("c", 2, 0.1f)});
  Frames(10);  // 0.17 s
  EXPECT_EQ(events.calls, Strings{"b:start"});
  Frames(22);  // 0.53 s
  EXPECT_EQ(events.calls, (Strings{"b:start", "b:end", "a:start"}));
  Frames(8);  // 0.67 s
  EXPECT_EQ(events.calls, (Strings{"b:start", "b:end", "a:start", "c:start"}));
}

// After five frames a is still running and b has not begun. Completing the sequence runs the
// remaining callbacks in order, so b records both its start and its end without having been seen.
TEST_F(MainMenuPanelTest, PagingAwayWhileEventsPlayCompletesThemAtOnce) {
  panel->PlayGameEventAnimations({Animation("a", 0), Animation("b", 1)});
  Frames(5);
  screen->ShowScreen(Panel::Shop, true);
  // The pager tells the page it leaves before anyone else hears the change start.
  EXPECT_EQ(events.calls, (Strings{"a:start", "a:end", "b:start", "b:end", "start:2", "changed:1"}));
  EXPECT_FALSE(panel->GameEventAnimationSequence().IsActive());
}

TEST_F(MainMenuPanelTest, TheQueuedEventsAreClearedOnceTheirAnimationsAreBuilt) {
  auto& queue = GameEvents::MainMenuGameEventManager::Instance();
  queue.AddGameEvent(std::make_shared<GameEvents::LevelCompleteMainMenuGameEvent>(3, 2));
  panel->OnScreenPanelSelect();
  EXPECT_TRUE(queue.gameEvents.empty());
}

// The kind without an animation is queued first, so giving up at it would also lose the level
// event behind it, and the sequence would not be active.
TEST_F(MainMenuPanelTest, AnEventWithoutAnAnimationIsLoggedAndTheOthersStillPlay) {
  auto& queue = GameEvents::MainMenuGameEventManager::Instance();
  queue.AddGameEvent(std::make_shared<RateUsEvent>());
  queue.AddGameEvent(std::make_shared<GameEvents::LevelCompleteMainMenuGameEvent>(3, 2));
  panel->OnScreenPanelSelect();
  EXPECT_TRUE(log.ContainsError("no animation for the event RateUs"));
  EXPECT_TRUE(queue.gameEvents.empty());
  EXPECT_TRUE(panel->GameEventAnimationSequence().IsActive());
}

// The sequence lasts 1 s, so the lock should go at 0.8 s. The checks at 45 and 51 frames lie on
// either side of that point.
TEST_F(MainMenuPanelTest, WithTheLockSwitchOnInputIsLockedUntil80PercentOfTheEvents) {
  GameSettings().UxSettings.LevelCompleteMainMenuAnimations.LockScreen.Enabled = true;
  panel->PlayGameEventAnimations({Animation("a", 0, 0, 1.0f)});
  EXPECT_TRUE(Locked());
  Frames(45);  // 0.75 s
  EXPECT_TRUE(Locked());
  Frames(6);  // 0.85 s
  EXPECT_FALSE(Locked());
}

// Columns: how the event sequence ends early.
struct EarlyEnd {
  const char* name;
  // A plain function pointer, so the rows can only use lambdas that capture nothing.
  void (*end)(MainMenuPanelController&);
  // GoogleTest finds this by argument-dependent lookup and prints the row's name instead of the
  // bytes of the struct.
  friend void PrintTo(const EarlyEnd& e, std::ostream* os) { *os << e.name; }
};
class LockRelease : public MainMenuPanelTest, public ::testing::WithParamInterface<EarlyEnd> {};

// Ten frames are about 0.17 s, well before the release at 80 percent. The ASSERT matters: without
// a lock in place, the last check would pass without proving anything.
TEST_P(LockRelease, TheLockIsLetGoHoweverTheEventsEndEarly) {
  GameSettings().UxSettings.LevelCompleteMainMenuAnimations.LockScreen.Enabled = true;
  panel->PlayGameEventAnimations({Animation("a", 0, 0, 1.0f)});
  Frames(10);
  ASSERT_TRUE(Locked());
  GetParam().end(*panel);
  EXPECT_FALSE(Locked());
}

// The first row goes through the panel, while the other two act on the tween directly, so the
// panel is not told beforehand that the sequence is ending.
INSTANTIATE_TEST_SUITE_P(
    Ends, LockRelease,
    ::testing::Values(EarlyEnd{"finished_on_leaving_the_page", [](MainMenuPanelController& p) { p.FinishGameEventAnimations(); }},
                      EarlyEnd{"killed_without_completing", [](MainMenuPanelController& p) { p.GameEventAnimationSequence().Kill(); }},
                      EarlyEnd{"completed_without_callbacks",
                               [](MainMenuPanelController& p) { p.GameEventAnimationSequence().Complete(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

// BeforeShow is called twice with the same settings, and only the queue differs. While a chapter
// event waits, the sprite stays null; once the queue is empty, the picture stored under index 0 is
// shown. Starting from null is what makes an untouched image recognisable.
TEST_F(MainMenuPanelTest, APendingChapterEventLeavesTheBackgroundToItsAnimation) {
  auto chapters = std::make_shared<Corvane::Modules::Chapters::ChapterSettings>();
  auto chapterPicture = std::make_shared<kiln::Sprite>();
  chapters->chapterResources_[0] = {chapterPicture, nullptr};
  panel->chapterSettings = chapters;
  panel->backgroundImage->SetSprite(nullptr);  // drop the template's own picture
  auto& queue = GameEvents::MainMenuGameEventManager::Instance();
  queue.AddGameEvent(std::make_shared<ChapterEvent>());
  panel->BeforeShow();
  EXPECT_EQ(panel->backgroundImage->GetSprite(), nullptr);
  queue.ClearGameEvents();
  panel->BeforeShow();
  EXPECT_EQ(panel->backgroundImage->GetSprite(), chapterPicture);
}

// With level 5 unlocked the title is 5 + 1. SetupViewState puts the title back to the level before
// the completion, and UpdateViewState returns the tween that counts it up. The number changes
// between 0.25 and 0.35 s, well inside the 0.8 s the tween lasts.
TEST_F(MainMenuPanelTest, ThePlayButtonReadsOneAboveTheUnlockedLevelAndCountsUpOnALevelComplete) {
  Corvane::Models::Data::PlayerGameProgress::Instance().UnlockedLevelId(5);
  Play()->UpdateViews();
  EXPECT_EQ(Title(), "Level 6");
  GameEvents::LevelCompleteMainMenuGameEvent levelComplete(5, 4);
  Play()->SetupViewState(levelComplete);
  EXPECT_EQ(Title(), "Level 5");
  kiln::Tween tween = Play()->UpdateViewState(levelComplete);
  EXPECT_FLOAT_EQ(tween.Duration(), 0.8f);
  Frames(15);  // 0.25 s
  EXPECT_EQ(Title(), "Level 5");
  Frames(6);  // 0.35 s
  EXPECT_EQ(Title(), "Level 6");
  EXPECT_FALSE(Play()->UpdateViewState(ChapterEvent()).IsActive());
}

TEST_F(MainMenuPanelTest, ThePlayButtonOpensTheGameScreenOnlyFromTheMainScreen) {
  int clicks = 0;
  auto counted = Play()->EventClick.Add([&] { ++clicks; });
  Tap(Play()->GetTransform().Position().XY());
  EXPECT_EQ(clicks, 1);
  // Two seconds, for the switch to the game screen to finish.
  Frames(120);
  EXPECT_EQ(ScreensRouter::Instance()->CurrentScreen().Value(), Corvane::Screens::Screen::Game);
  // Calls the handler directly, without a pointer, so the unchanged click count shows that the
  // button itself refuses outside the main screen.
  Play()->OnClick();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
