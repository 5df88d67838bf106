/*
 * Checks how the main menu plays its game events: which run together, when each starts, and how
 * long the screen stays locked. The fixture takes the main menu panel from the pager and has the
 * factory build animations around one timed widget; the panel then joins them into a single
 * sequence. The widget notes start times in a map, which the tests compare with the moment play
 * began. Other tests go through the shared event queue instead, and the last one covers the pool
 * of event icons.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "data/PlayerGameProgress.h"
#include "data/PlayerInventory.h"
#include "data/settings/GameSettings.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/tween/Tweening.h"
#include "meta/mainmenu/ChapterMainMenuGameEvent.h"
#include "meta/mainmenu/LevelCompleteMainMenuGameEvent.h"
#include "meta/mainmenu/MainMenuGameEventAnimationFactory.h"
#include "meta/mainmenu/MainMenuGameEventIconPool.h"
#include "meta/mainmenu/MainMenuGameEventManager.h"
#include "meta/mainmenu/PiggyBankMainMenuGameEvent.h"
#include "meta/mainmenu/StarBoxMainMenuGameEvent.h"
#include "meta/quests/QuestCompletedGameEvent.h"
#include "meta/quests/QuestDialogController.h"
#include "meta/quests/QuestGameEventSettings.h"
#include "meta/quests/QuestLogic.h"
#include "meta/quests/QuestProgressGameEvent.h"
#include "shell/dialogs/DialogsManager.h"
#include "shell/mainscreen/MainMenuPanelController.h"
#include "shell/mainscreen/MainScreenFixture.h"
#include "shell/screens/ScreensRouter.h"

namespace {

using Corvane::Screens::ScreensRouter;
using Corvane::Views::MainScreen::MainMenu::MainMenuPanelController;
namespace GameEvents = Corvane::Views::MainScreen::MainMenu::GameEvents;
using GameEvents::GameEvent;
using Factory = GameEvents::Animations::MainMenuGameEventAnimationFactory;
using Panel = Corvane::Screens::MainScreenPanel;

// A widget whose animation lasts one second and notes the time it first starts at.
class TimedWidget : public GameEvents::BaseMainMenuGameEventView {
 public:
  std::map<GameEvent, double>* starts = nullptr;
  kiln::Tween UpdateViewState(const GameEvents::BaseMainMenuGameEvent& gameEvent) override {
    kiln::Sequence s = kiln::Tweening::NewSequence();
    // emplace keeps the first time if a kind starts again. The lambda copies the map pointer
    // rather than this, so the map, not the widget, has to be alive when it runs.
    s.InsertCallback(0, [starts = starts, kind = gameEvent.GameEvent()] { starts->emplace(kind, kiln::Time::Elapsed()); });
    s.AppendInterval(1.0f);
    return s;
  }
};

class MainMenuEventQueueTest : public mainscreen_testing::MainScreenTest {
 protected:
  void SetUp() override {
    MainScreenTest::SetUp();
    panel = static_cast<MainMenuPanelController*>(pager->GetPanel(Panel::MainMenu).Panel.Get());
    widget = kiln::GameObject::Create("Widget")->AddComponent<TimedWidget>();
    widget->starts = &starts;
    // The setting is shared, so TearDown switches it off again. The checks that the screen is
    // locked during play depend on it.
    Settings().UxSettings.LevelCompleteMainMenuAnimations.LockScreen.Enabled = true;
    // The quest animations play only for a current quest.
    Corvane::Modules::Quests::QuestTaskInfo task;
    task.QuestType = "OpenXWords";
    task.TargetCount = 5;
    Settings().QuestGameEventSettings.Logic().CurrentQuestTask(task);
  }
  void TearDown() override {
    Settings().UxSettings.LevelCompleteMainMenuAnimations.LockScreen.Enabled = false;
    MainScreenTest::TearDown();
  }
  static Corvane::Models::Data::Settings::GameSettings& Settings() {
    return Corvane::Models::Data::Settings::GameSettings::Instance();
  }
  // The animations share one widget, so the start times of different kinds gather in the same map.
  MainMenuPanelController::AnimationPtr AnimationOf(std::shared_ptr<const GameEvents::BaseMainMenuGameEvent> e) {
    return Factory::Instance().GetAnimation(panel->playGameButton, std::move(e), widget);
  }
  bool Locked() const { return ScreensRouter::Instance()->HasLockScreen(); }
  // Seconds since the sequence began for the kind's start.
  double StartOf(GameEvent kind) const { return starts.at(kind) - begin; }

  MainMenuPanelController* panel = nullptr;
  TimedWidget* widget = nullptr;
  std::map<GameEvent, double> starts;
  double begin = 0;
};

TEST_F(MainMenuEventQueueTest, TheSixKindsPlayInTheirPriorityGroupsAtTheirDelaysAndUnlockAtEightyPercent) {
  // This is not the playing order: Chapter stands third here but plays first, so the panel has to
  // order the list by priority.
  std::vector<MainMenuPanelController::AnimationPtr> animations = {
      AnimationOf(std::make_shared<GameEvents::LevelCompleteMainMenuGameEvent>(5, 4)),
      AnimationOf(std::make_shared<GameEvents::StarBoxMainMenuGameEvent>(2, 1)),
      AnimationOf(std::make_shared<GameEvents::ChapterMainMenuGameEvent>(1, 0)),
      AnimationOf(std::make_shared<GameEvents::PiggyBankMainMenuGameEvent>(10, 5, false)),
      AnimationOf(std::make_shared<GameEvents::QuestProgressGameEvent>(1, 2)),
      AnimationOf(std::make_shared<GameEvents::QuestCompletedGameEvent>())};
  begin = kiln::Time::Elapsed();
  panel->PlayGameEventAnimations(animations);
  // Groups: the chapter ceremony [0, 4] (its widget moves on after 1 s), level
  // complete [4, 5], star box / quest progress / piggy bank from 5 at 0, 0.7 and 1.3
  // (to 6.5; the piggy's widget catches up when its coins have flown, none here),
  // quest completed [6.5, 6.61] (it opens the quest dialog and holds the sequence
  // until the reward).
  const float total = panel->GameEventAnimationSequence().Duration();
  EXPECT_NEAR(total, 6.61f, 1e-4);
  EXPECT_TRUE(Locked());
  // The loop stops just short of the unlock point, 0.8 x 6.61 = 5.288 s, and the tick of 0.03 then
  // carries the time past it. The limit of 1000 ticks ends the loop if the clock does not advance.
  for (int i = 0; i < 10 * 100 && kiln::Time::Elapsed() - begin < 0.8 * total - 0.02; ++i) Tick(0.01f);
  EXPECT_TRUE(Locked());
  Tick(0.03f);
  Tick(0.01f);
  EXPECT_FALSE(Locked());
  // Two more seconds take the clock beyond 6.61, so the piggy bank and the completed quest get
  // their turn too.
  for (int i = 0; i < 200; ++i) Tick(0.01f);
  const double step = 0.011;  // one tick of slack
  EXPECT_NEAR(StartOf(GameEvent::Chapter), 1.0, step);
  EXPECT_NEAR(StartOf(GameEvent::LevelComplete), 4.0, step);
  EXPECT_NEAR(StartOf(GameEvent::StarBox), 5.0, step);
  EXPECT_NEAR(StartOf(GameEvent::QuestProgress), 5.7, step);
  EXPECT_NEAR(StartOf(GameEvent::PiggyBank), 6.3, step);
  EXPECT_TRUE(Corvane::Dialogs::DialogsManager::Instance()->IsActiveDialog<Corvane::Dialogs::QuestDialogController>());
}

TEST_F(MainMenuEventQueueTest, AnEmptyQueueLocksAndUnlocksAtOnce) {
  // Events left in the shared queue would otherwise play here.
  GameEvents::MainMenuGameEventManager::Instance().ClearGameEvents();
  panel->ActivateMainMenuEventAnimations();
  Frames(1);
  EXPECT_FALSE(Locked());
  EXPECT_FALSE(panel->GameEventAnimationSequence().IsActive());
}

TEST_F(MainMenuEventQueueTest, SwitchingPanelMidPlayCompletesTheEventsAndReleasesTheLock) {
  panel->PlayGameEventAnimations({AnimationOf(std::make_shared<GameEvents::StarBoxMainMenuGameEvent>(2, 1)),
                                  AnimationOf(std::make_shared<GameEvents::QuestCompletedGameEvent>())});
  // Long enough for the star box to start but not for the sequence to end, so the panel switch
  // falls in mid-play.
  Frames(10);
  ASSERT_TRUE(Locked());
  // Leaving the main menu has to end the sequence within this call, as no frame passes before the
  // checks.
  screen->ShowScreen(Panel::Shop, true);
  EXPECT_FALSE(Locked());
  EXPECT_FALSE(panel->GameEventAnimationSequence().IsActive());
  EXPECT_EQ(starts.count(GameEvent::StarBox), 1u);
}

TEST_F(MainMenuEventQueueTest, RateUsAndSaleHaveNoAnimation) {
  // A bare event that reports the kind it is given, so the factory can be asked for kinds that
  // have no animation.
  struct Kind : GameEvents::BaseMainMenuGameEvent {
    explicit Kind(GameEvents::GameEvent k) : kind(k) {}
    GameEvents::GameEvent GameEvent() const override { return kind; }
    GameEvents::GameEvent kind;
  };
  for (GameEvent kind : {GameEvent::RateUs, GameEvent::Sale, static_cast<GameEvent>(42)}) {
    try {
      // Button and widget are null here, so the kind has to be refused before either is used.
      Factory::Instance().GetAnimation(nullptr, std::make_shared<Kind>(kind), nullptr);
      ADD_FAILURE() << "no error for " << static_cast<int>(kind);
    } catch (const std::out_of_range& e) {
      EXPECT_NE(std::string(e.what()).find("no animation for the event"), std::string::npos);
    }
  }
}

TEST_F(MainMenuEventQueueTest, PrioritiesAndDelaysOfEachKind) {
  // Columns: the event, its priority, its delay in seconds.
  struct Row {
    std::shared_ptr<const GameEvents::BaseMainMenuGameEvent> event;
    int priority;
    float delay;
  };
  // Lower numbers play earlier and equal ones form a group, inside which the delay shifts the
  // start: the three events at priority 0 begin 0, 1.3 and 0.7 s after their group does.
  const Row rows[] = {{std::make_shared<GameEvents::ChapterMainMenuGameEvent>(1, 0), -10, 0},
                      {std::make_shared<GameEvents::LevelCompleteMainMenuGameEvent>(1, 0), -1, 0},
                      {std::make_shared<GameEvents::StarBoxMainMenuGameEvent>(1, 0), 0, 0},
                      {std::make_shared<GameEvents::PiggyBankMainMenuGameEvent>(0, 1, false), 0, 1.3f},
                      {std::make_shared<GameEvents::QuestProgressGameEvent>(0, 1), 0, 0.7f},
                      {std::make_shared<GameEvents::QuestCompletedGameEvent>(), 6, 0}};
  for (const Row& row : rows) {
    auto animation = AnimationOf(row.event);
    EXPECT_EQ(animation->Priority(), row.priority) << kiln::EnumName(row.event->GameEvent());
    EXPECT_FLOAT_EQ(animation->Delay(), row.delay) << kiln::EnumName(row.event->GameEvent());
    EXPECT_EQ(animation->GameEvent(), row.event->GameEvent());
  }
}

TEST_F(MainMenuEventQueueTest, TheLevelCompleteAnimationTakesThePlayButtonToTheNewLevel) {
  Corvane::Models::Data::PlayerGameProgress::Instance().UnlockedLevelId(3);
  auto& queue = GameEvents::MainMenuGameEventManager::Instance();
  // Level ids count from 0 and the title from 1, so the step from id 2 to id 3 shows as Level 3,
  // then Level 4.
  queue.AddGameEvent(std::make_shared<GameEvents::LevelCompleteMainMenuGameEvent>(3, 2));
  // With the event still waiting in the queue, BeforeShow puts the previous level on the button;
  // OnScreenPanelSelect then plays the event that moves the title on.
  panel->BeforeShow();
  EXPECT_EQ(panel->playGameButton->titleText->GetText(), "Level 3");
  panel->OnScreenPanelSelect();
  Frames(60);
  EXPECT_EQ(panel->playGameButton->titleText->GetText(), "Level 4");
}

// What an event pays is stored when it is earned: playing its animation, or never
// playing it, changes nothing stored.
TEST_F(MainMenuEventQueueTest, PlayingTheEventsStoresNothing) {
  auto& inventory = Corvane::Models::Data::PlayerInventory::Instance();
  const int coins = inventory.CoinsCount();
  const int stars = inventory.StarBoxEventStars();
  const int piggy = inventory.PiggyBankCoinsCount();
  auto& queue = GameEvents::MainMenuGameEventManager::Instance();
  queue.AddGameEvent(std::make_shared<GameEvents::LevelCompleteMainMenuGameEvent>(1, 0));
  // The event reports one star more than is stored. If playing it wrote that value, the stored
  // count would change and the check below would fail.
  queue.AddGameEvent(std::make_shared<GameEvents::StarBoxMainMenuGameEvent>(stars + 1, stars));
  queue.AddGameEvent(std::make_shared<GameEvents::ChapterMainMenuGameEvent>(1, 0));
  queue.AddGameEvent(std::make_shared<GameEvents::PiggyBankMainMenuGameEvent>(piggy, 5, false));
  panel->OnScreenPanelSelect();
  Frames(400);
  EXPECT_EQ(inventory.CoinsCount(), coins);
  EXPECT_EQ(inventory.StarBoxEventStars(), stars);
  EXPECT_EQ(inventory.PiggyBankCoinsCount(), piggy);
}

}  // namespace

namespace {

TEST_F(MainMenuEventQueueTest, AnIconTakenFromItsPoolIsOpaqueUnscaledAndUnrotated) {
  kiln::Prefab& prefab = engine.Prefabs().Register("Test/StarIcon", [](kiln::GameObject& root) {
    root.AddComponent<kiln::RectTransform>();
    root.AddComponent<kiln::CanvasGroup>();
    root.AddComponent<GameEvents::MainMenuGameEventIcon>()->gameEvent = GameEvent::StarBox;
  });
  auto* object = kiln::GameObject::Create("IconPool");
  // Kept inactive until the prefab list is set, so that the pool is activated with its list
  // already filled.
  object->SetActive(false);
  auto* pool = object->AddComponent<GameEvents::MainMenuGameEventIconPool>();
  pool->mainMenuGameEventIcons = {&prefab};
  object->SetActive(true);
  Frames(2);
  GameEvents::MainMenuGameEventIcon* icon = pool->GetPoolItem(GameEvent::StarBox);
  ASSERT_NE(icon, nullptr);
  // Alpha, scale and rotation are all changed before the icon goes back, so the pool has to
  // restore each of them before handing one out again.
  icon->CanvasGroup()->alpha = 0.2f;
  icon->GetTransform().SetLocalScale({3, 3, 3});
  icon->GetTransform().SetLocalEulerAngles({0, 0, 45});
  pool->ReleasePoolItem(icon);
  icon = pool->GetPoolItem(GameEvent::StarBox);
  ASSERT_NE(icon, nullptr);
  EXPECT_FLOAT_EQ(icon->CanvasGroup()->alpha, 1);
  EXPECT_FLOAT_EQ(icon->GetTransform().LocalScale().x, 1);
  EXPECT_NEAR(icon->GetTransform().LocalEulerAngles().z, 0, 1e-4);
  // The pool was given no prefab of this kind, and it answers with null, not with an icon of
  // another kind.
  EXPECT_EQ(pool->GetPoolItem(GameEvent::PiggyBank), nullptr);
}

}  // namespace
