/*
 * Exercises the quest feature end to end: drawing a quest, measuring its target on levels,
 * delaying the next offer, counting progress, paying the reward and showing all of it in the
 * dialog and the main menu widget. The tests share one settings singleton and the QuestLogic it
 * owns, and the fixture sets known numbers in it before each test. State travels through
 * PlayerPrefs and a test clock, so a test can imitate a restart by dropping the loaded data and an
 * expiry by moving the time. Most tests store a hand-built task directly, and only those on
 * calculation and selection go through the code that would produce one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "analytics/AnalyticsHelper.h"
#include "data/PlayerGameProgress.h"
#include "data/PlayerInventory.h"
#include "data/PlayerPrefsKeys.h"
#include "data/settings/GameSettings.h"
#include "data/settings/PlayerSystemSettings.h"
#include "data/settings/RemoteConfigUtils.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "foundation/PlayerPrefsExtensions.h"
#include "meta/mainmenu/MainMenuGameEventManager.h"
#include "meta/quests/QuestActivationButtonLogic.h"
#include "meta/quests/QuestCompletedGameEvent.h"
#include "meta/quests/QuestDelayLogic.h"
#include "meta/quests/QuestDialogController.h"
#include "meta/quests/QuestGameEventSettings.h"
#include "meta/quests/QuestLogic.h"
#include "meta/quests/QuestMainMenu.h"
#include "meta/quests/QuestProgressGameEvent.h"
#include "meta/quests/QuestSelectionLogic.h"
#include "meta/quests/QuestTaskCalculationLogic.h"
#include "meta/quests/QuestTaskViews.h"
#include "meta/quests/QuestTemplates.h"
#include "meta/rewards/SimpleReceiveItemsDialogController.h"
#include "shell/dialogs/DialogsFixture.h"
#include "shell/dialogs/NotificationDialogController.h"

namespace {

using Corvane::Dialogs::QuestDialogController;
using Corvane::Models::PlayerItem;
using Corvane::Models::Data::LevelInfo;
using Corvane::Models::Data::PlayerInventory;
using Corvane::Models::Data::PlayerPrefsKeys;
using Corvane::Models::Data::WordInfo;
using Corvane::Models::Data::Settings::GameSettings;
using Corvane::Models::Data::Settings::Events::Quests::QuestCategoryType;
using Corvane::Models::Data::Settings::Events::Quests::QuestGameEventSettings;
using Corvane::Models::Data::Settings::Events::Quests::QuestInfo;
using Corvane::Models::Data::Settings::Events::Quests::QuestType;
using Corvane::Modules::Quests::QuestLogic;
using Corvane::Modules::Quests::QuestTaskInfo;
namespace MainMenuEvents = Corvane::Views::MainScreen::MainMenu::GameEvents;

// Builds a catalogue entry with a fixed reward of 10 Coins, which the reward test replaces with
// its own amounts. The chance is a draw weight: an entry with 0 or less can't be drawn, as the
// selection tests show.
QuestInfo Entry(const std::string& type, const std::string& category, int chance,
                std::vector<std::string> competing = {}) {
  QuestInfo quest;
  quest.Type = type;
  quest.CategoryType = category;
  quest.ActivateChance = chance;
  quest.Rewards = {{"Coins", 10}};
  quest.CompetingQuestsType = std::move(competing);
  return quest;
}

// Builds a finished task without any calculation. The letter and the word length stay at their
// defaults, so a test that needs one sets it on the result.
QuestTaskInfo Task(const std::string& type, int target, std::vector<std::pair<std::string, int>> reward = {}) {
  QuestTaskInfo task;
  task.QuestType = type;
  task.TargetCount = target;
  for (auto& [item, amount] : reward) task.Reward.push_back({item, amount});
  return task;
}

// A preview level with these words ("word", row, column, horizontal) and its wheel.
LevelInfo Preview(const std::vector<std::tuple<std::string, int, int, bool>>& words, std::vector<std::string> wheel) {
  LevelInfo level(0, LevelInfo::LevelType::None);
  std::vector<WordInfo> infos;
  // Each word goes through the same JSON shape, with "p" holding row then column, so swapping the
  // two would move the crossings that the letter counts depend on.
  for (const auto& [w, r, c, h] : words) infos.emplace_back(kiln::Json{{"w", w}, {"p", {r, c}}, {"h", h}});
  level.UpdateLevelInfo(std::move(infos), std::move(wheel));
  return level;
}

class QuestsTest : public dialogs_testing::DialogsTest {
 protected:
  // Sets every number the tests calculate with, because the settings object outlives a single test
  // and several tests change it. The span N is kept within 3 to 6, a first quest waits 3 levels
  // and a later one 2, a quest lasts 60 minutes, and the quest day turns at 4:00.
  void SetUp() override {
    DialogsTest::SetUp();
    auto& s = Settings();
    s.Enabled = true;
    s.MinimumLevelsToCalculateQuest = 3;
    s.MaximumLevelsToCalculateQuest = 6;
    s.RewardQuestLevelsDivider = 2;
    s.FirstQuestLevelsToCalculateDivider = 2;
    s.QuestCompletionTimeInMinutes = 60;
    s.NextQuestDayStartsAtHour = 4;
    s.FirstQuestLevelsDelay = 3;
    s.NextQuestLevelsDelay = 2;
    s.NextQuestLevelsDelayDurationInMinutes = 60;
    s.PercentOfMaximumDifficultyForAcceptance = 50;
    s.FirstQuests = {};
    s.Quests = {Entry("OpenXWords", "Words", 1)};
    // The event queue is a singleton too, and some tests compare its whole contents, so events
    // left by an earlier test would fail them.
    MainMenuEvents::MainMenuGameEventManager::Instance().ClearGameEvents();
  }
  static QuestGameEventSettings& Settings() { return GameSettings::Instance().QuestGameEventSettings; }
  static QuestLogic& Logic() { return Settings().Logic(); }
  // Local time (the clock's offset is 0).
  void SetNow(int day, int hour, int minute) { clock.SetUtcNow(kiln::DateTime(2024, 3, day, hour, minute, 0)); }
  // Returns the kinds in queue order, so a comparison checks the order of the events as well as
  // their number.
  static std::vector<MainMenuEvents::GameEvent> QueuedKinds() {
    std::vector<MainMenuEvents::GameEvent> kinds;
    for (const auto& e : MainMenuEvents::MainMenuGameEventManager::Instance().gameEvents) kinds.push_back(e->GameEvent());
    return kinds;
  }
};

TEST_F(QuestsTest, TheSpanIsClampedStoredAndGrowsToItsMaximum) {
  // Written straight to the prefs to get past the setter, so it is the read that has to bring 8
  // down to 6.
  kiln::PlayerPrefs::SetInt(PlayerPrefsKeys::LevelsToCalculateQuest(), 8);
  EXPECT_EQ(Logic().LevelsToCalculateQuest(), 6);
  Logic().ResetLoadedData();  // as after a restart
  EXPECT_EQ(Logic().LevelsToCalculateQuest(), 6);
  // The clamped value must replace the stored 8, not just be returned; otherwise the prefs and the
  // logic would disagree.
  EXPECT_EQ(kiln::PlayerPrefs::GetInt(PlayerPrefsKeys::LevelsToCalculateQuest(), 0), 6);

  Logic().LevelsToCalculateQuest(4);
  // Three steps up from 4 would give 7 and stop at the maximum of 6; five steps down from there
  // would give 1 and stop at the minimum of 3.
  for (int i = 0; i < 3; ++i) Logic().IncrementLevelsToCalculateQuest();
  EXPECT_EQ(Logic().LevelsToCalculateQuest(), 6);
  for (int i = 0; i < 5; ++i) Logic().DecrementLevelsToCalculateQuest();
  EXPECT_EQ(Logic().LevelsToCalculateQuest(), 3);
}

// Saves one remote layer at a time and checks whether Update() keeps or deletes it. A layer is
// refused for a quest name in the wrong case, an unknown category, a missing FirstQuests list, or
// a divider that is zero or negative.
TEST_F(QuestsTest, ALayerWithABadNameOrDividerIsDroppedForTheBuiltInOne) {
  const std::string key = "rl_event_quests_settings";
  for (const std::string bad :
       {R"({"Enabled": false, "FirstQuests": ["openXWords"], "Quests": []})",
        R"({"Enabled": false, "FirstQuests": [], "Quests": [{"Type": "OpenXWords", "CategoryType": "Word"}]})",
        R"({"Enabled": false, "FirstQuests": [], "Quests": []})" /* both named, divider from before */,
        R"({"Enabled": false, "Quests": []})",
        R"({"Enabled": false, "FirstQuests": [], "Quests": [], "RewardQuestLevelsDivider": 0})",
        R"({"Enabled": false, "FirstQuests": [], "Quests": [], "FirstQuestLevelsToCalculateDivider": -1})"}) {
    // A layer that names no divider keeps the one already in the settings, so both are put back to
    // a valid value first and each case is judged on its own text.
    Settings().RewardQuestLevelsDivider = 2;
    Settings().FirstQuestLevelsToCalculateDivider = 2;
    Corvane::Models::Data::Settings::Base::RemoteConfigUtils::SaveFile(key, bad);
    Settings().Update();
    const bool dropped = !Corvane::Models::Data::Settings::Base::RemoteConfigUtils::HasFile(key);
    // Matches only the third layer: its Quests list is empty and closes the object, FirstQuests is
    // present and empty, and no divider is named. Changing the spacing in that string would send
    // it down the wrong branch.
    if (bad.find("\"Quests\": []}") != std::string::npos && bad.find("FirstQuests\": [],") != std::string::npos &&
        bad.find("Divider") == std::string::npos) {
      EXPECT_FALSE(dropped) << bad;  // a valid layer stays
      continue;
    }
    EXPECT_TRUE(dropped) << bad;
    // Every layer here says Enabled is false, so true after Update() means that the refused
    // layer's value did not stick.
    EXPECT_TRUE(Settings().Enabled) << bad;  // the built-in values took over
    EXPECT_GT(Settings().RewardQuestLevelsDivider, 0) << bad;
  }
}

TEST_F(QuestsTest, TaskSpanAndRewardFollowNAndTheDividers) {
  auto& calculation = Logic().TaskCalculation();
  Logic().LevelsToCalculateQuest(5);
  // Has to be checked before the levels are requested, since that request uses up the first-quest
  // state and the next one returns the full span.
  ASSERT_TRUE(calculation.IsFirstQuestTaskCalculation());
  EXPECT_EQ(calculation.GetLevelsToCalculateTask().size(), 3u);  // ⌈5 / 2⌉
  EXPECT_FALSE(calculation.IsFirstQuestTaskCalculation());
  EXPECT_EQ(calculation.GetLevelsToCalculateTask().size(), 5u);

  struct Case {
    double amount, divider;
    int n;
    int expected;  // 0: dropped
  };
  // The reward is amount × N / divider with the fraction cut off: 10 × 5 / 5 = 10, 0.5 × 3 / 2 =
  // 0.75 which becomes 0 and drops the item, and 3 × 5 / 2 = 7.5 which becomes 7.
  for (const Case c : {Case{10, 5, 5, 10}, Case{0.5, 2, 3, 0}, Case{3, 2, 5, 7}}) {
    Settings().RewardQuestLevelsDivider = c.divider;
    Settings().MaximumLevelsToCalculateQuest = 10;
    Logic().LevelsToCalculateQuest(c.n);
    QuestInfo quest = Entry("OpenXWords", "Words", 1);
    quest.Rewards = {{"Coins", c.amount}};
    const auto reward = calculation.CalculateReward(quest);
    if (c.expected == 0) {
      EXPECT_TRUE(reward.empty()) << c.amount;
    } else {
      ASSERT_EQ(reward.size(), 1u);
      EXPECT_EQ(reward[0].Amount, c.expected) << c.amount;
    }
  }
}

TEST_F(QuestsTest, CalculatorsMeasureTheLevelsAndNothingCountableGivesNoTask) {
  auto& calculation = Logic().TaskCalculation();
  // "cat" runs across the top row, "cow" goes down from its c and "tea" goes down from its t. The
  // three words therefore fill seven cells, not nine.
  const LevelInfo catCowTea =
      Preview({{"cat", 0, 0, true}, {"cow", 0, 0, false}, {"tea", 0, 2, false}}, {"c", "a", "t", "o", "w", "e"});
  const std::vector<LevelInfo> four(4, catCowTea);
  int rank = -1;

  QuestInfo extra = Entry("OpenXExtraWords", "ExtraWords", 1);
  extra.DifficultyConstMultiplier = 1.5;
  auto task = calculation.CalculateTask(extra, rank, four);
  ASSERT_TRUE(task);
  EXPECT_EQ(task->TargetCount, 3);  // ⌈1.5 × 4 / 2⌉
  EXPECT_EQ(rank, 4);

  task = calculation.CalculateTask(Entry("OpenXWords", "Words", 1), rank, four);
  ASSERT_TRUE(task);
  // Three words on each of four levels.
  EXPECT_EQ(task->TargetCount, 12);

  // Closed cells per level: c 1 (shared by cat and cow), t 1 (cat and tea), a 2, o, w, e 1.
  // At 50 % every letter is accepted and all tie on votes: the one counted last wins;
  // at 60 % only a is.
  task = calculation.CalculateTask(Entry("OpenXLetters", "Letters", 1), rank, four);
  ASSERT_TRUE(task);
  EXPECT_EQ(task->LetterToFound, "e");
  EXPECT_EQ(task->TargetCount, 4);
  EXPECT_EQ(rank, 3);
  // The most frequent letter has 2 cells per level, so the bar rises from 1 cell at 50 % to 1.2 at
  // 60 %, which a letter with a single cell no longer reaches.
  Settings().PercentOfMaximumDifficultyForAcceptance = 60;
  task = calculation.CalculateTask(Entry("OpenXLetters", "Letters", 1), rank, four);
  ASSERT_TRUE(task);
  EXPECT_EQ(task->LetterToFound, "a");
  // Two cells with a on each of the four levels.
  EXPECT_EQ(task->TargetCount, 8);
  // First and last cells only: c, t, w, e, a (t and c shared) — a counts once per level.
  task = calculation.CalculateTask(Entry("OpenStartOrEndXLetters", "Letters", 1), rank, four);
  ASSERT_TRUE(task);
  // Whichever letter wins, it has one end cell per level, so four levels give 4.
  EXPECT_EQ(task->TargetCount, 4);
  Settings().PercentOfMaximumDifficultyForAcceptance = 50;

  task = calculation.CalculateTask(Entry("OpenXWordsWithXLetters", "Words", 1), rank, four);
  ASSERT_TRUE(task);
  // All three words have three letters, so 3 is the only length to choose and all 12 words count
  // towards it.
  EXPECT_EQ(task->WordLengthToFound, 3);
  EXPECT_EQ(task->TargetCount, 12);

  // Nothing left to count: every letter of every word already open, no words at all.
  LevelInfo opened = catCowTea;
  // Marks the three letter positions of each word as open, which leaves no closed cell for the
  // letter quests to count.
  for (auto& word : opened.Words) word.UpdateWord({0, 1, 2});
  const LevelInfo empty = Preview({}, {});
  for (const std::string type : {"OpenXLetters", "OpenStartOrEndXLetters", "OpenXWords", "OpenXWordsWithXLetters"}) {
    EXPECT_FALSE(calculation.CalculateTask(Entry(type, "Letters", 1), rank, {empty})) << type;
    // The name of the word-length quest also contains "Letters", so it has to be excluded by hand:
    // it counts words, not letter cells.
    if (type.find("Letters") != std::string::npos && type != "OpenXWordsWithXLetters")
      EXPECT_FALSE(calculation.CalculateTask(Entry(type, "Letters", 1), rank, {opened})) << type;
  }
  // The levels have plenty to count here; it is the type None that has no way of measuring them.
  EXPECT_FALSE(calculation.CalculateTask(Entry("None", "Words", 1), rank, four));
}

// Checks the queue of first quests, then the ordinary draw when the catalogue offers just one
// category.
TEST_F(QuestsTest, FirstQuestsComeFirstAndASingleCategoryNeverBlocks) {
  Settings().FirstQuests = {"OpenXWords", "OpenXLetters"};
  // The letters entry weighs 100 against 1, so a weighted draw would nearly always return it
  // first. Getting the words quest instead shows that the queue ignores the weights.
  Settings().Quests = {Entry("OpenXLetters", "Letters", 100), Entry("OpenXWords", "Words", 1),
                       Entry("OpenXExtraWords", "ExtraWords", 1)};
  auto& selection = Logic().Selection();
  EXPECT_EQ(selection.SelectRandomSuitableQuest()->Type, "OpenXWords");
  EXPECT_EQ(selection.SelectRandomSuitableQuest()->Type, "OpenXLetters");
  EXPECT_TRUE(selection.FirstQuestQueue().empty());

  Settings().Quests = {Entry("OpenXLetters", "Letters", 1), Entry("OpenStartOrEndXLetters", "Letters", 2)};
  // The quest drawn just before was of the Letters category as well. If a repeated category were
  // simply refused, these draws would have no candidate left and return nothing.
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(selection.SelectRandomSuitableQuest()) << i;
}

TEST_F(QuestsTest, NoDrawableEntryGivesNoQuestAndATapThatFindsNoneStoresNothing) {
  auto& selection = Logic().Selection();
  for (const std::vector<QuestInfo>& catalogue :
       {std::vector<QuestInfo>{Entry("OpenXWords", "Words", 0), Entry("OpenXLetters", "Letters", 0)},
        std::vector<QuestInfo>{Entry("OpenXWords", "Words", -3)}, std::vector<QuestInfo>{}}) {
    // The three catalogues hold only zero weights, only a negative weight, and no entries; each
    // has to end in an empty result.
    Settings().Quests = catalogue;
    EXPECT_FALSE(selection.SelectRandomSuitableQuest());
  }
  // An entry of type None is drawn but has nothing to measure; an unknown competing
  // name adds no candidate.
  for (const QuestInfo& quest : {Entry("None", "Words", 5), Entry("Nonsense", "Words", 5),
                                 Entry("OpenXLetters", "Letters", 5, {"NoSuchQuest"})}) {
    Settings().Quests = {quest};
    // The shown flag and level 7 are markers. A failed activation must leave both as they are,
    // because resetting them would start a new delay for a quest the player never got.
    Logic().ActivationButton().QuestActivationShowed(true);
    Logic().Delay().CurrentDelayStartsFromLevel(7);
    Logic().ActivateQuest();  // the letters quest finds nothing on an empty pack preview
    EXPECT_FALSE(Logic().CurrentQuestTask()) << quest.Type;
    EXPECT_TRUE(Logic().ActivationButton().QuestActivationShowed()) << quest.Type;
    EXPECT_EQ(Logic().Delay().CurrentDelayStartsFromLevel(), 7) << quest.Type;
    // MinValue means no activation date was ever written, so no timer can start for a quest that
    // doesn't exist.
    EXPECT_EQ(Logic().CurrentQuestActivationDate(), kiln::DateTime::MinValue()) << quest.Type;
  }
}

// Follows the cooldown from the first offer to the next. It is active while the level is below the
// start level plus the current delay.
TEST_F(QuestsTest, TheDelayOverADay) {
  auto& delay = Logic().Delay();
  SetNow(10, 5, 0);
  // Starts the first delay at level 20; with a delay of 3 it covers 20 to 22 and frees level 23.
  delay.UpdateLevelInfo(20);
  for (int level : {20, 21, 22}) EXPECT_TRUE(delay.CooldownIsActive(level)) << level;
  EXPECT_FALSE(delay.CooldownIsActive(23));
  // Offered on 23 (what the bird stores) and ignored.
  Logic().ActivationButton().QuestActivationShowed(true);
  delay.CurrentDelayStartsFromLevel(24);
  // An offer has been shown by now, so the shorter delay of 2 applies: 24 and 25 are held back and
  // 26 = 24 + 2 is free.
  delay.UpdateLevelInfo(24);
  for (int level : {24, 25}) EXPECT_TRUE(delay.CooldownIsActive(level)) << level;
  EXPECT_FALSE(delay.CooldownIsActive(26));
  // The cheat panel's override of the next delay, and its removal.
  kiln::PlayerPrefs::SetInt(PlayerPrefsKeys::kDebugNextQuestLevelsDelay, 0);
  EXPECT_EQ(delay.CurrentQuestLevelsDelay(), 0);
  // With a delay of 0 even the start level itself is free.
  EXPECT_FALSE(delay.CooldownIsActive(24));
  kiln::PlayerPrefs::DeleteKey(PlayerPrefsKeys::kDebugNextQuestLevelsDelay);
  EXPECT_EQ(delay.CurrentQuestLevelsDelay(), 2);

  // No start level: nothing is delayed, also the levels just above -1.
  delay.CurrentDelayStartsFromLevel(-1);
  for (int level : {-1, 0, 1, 5}) EXPECT_FALSE(delay.CooldownIsActive(level)) << level;

  // The next-offer window ends 60 minutes after the activation, but not after the day.
  for (auto [hour, minute, endHour, endMinute] : {std::tuple{3, 30, 4, 0}, std::tuple{23, 50, 0, 50}}) {
    // The quest day ends at 4:00 and not at midnight. From 3:30 the hour would run to 4:30 and is
    // cut to 4:00, while from 23:50 it runs past midnight to 0:50 untouched.
    const kiln::DateTime at(2024, 3, 10, hour, minute, 0);
    Logic().FirstQuestActivationDate(at);
    Logic().CurrentQuestActivationDate(at);
    const kiln::DateTime end = delay.NextQuestLevelsDelayFinishDate();
    EXPECT_EQ(end.Hour(), endHour);
    EXPECT_EQ(end.Minute(), endMinute);
  }
}

// Overshoots the target and checks that everything tied to completion happens once, even when
// later calls report progress again.
TEST_F(QuestsTest, CompletionShowsOneToastAndQueuesItsEventsOnce) {
  Logic().CurrentQuestTask(Task("OpenXWords", 5, {{"Coins", 10}}));
  Logic().TaskProgress(2);
  // The setter takes a total, not an increment: 8 is above the target of 5 and is stored as 5.
  Logic().TaskProgress(5 + 3);
  EXPECT_EQ(Logic().TaskProgress(), 5);
  EXPECT_EQ(kiln::PlayerPrefs::GetInt(PlayerPrefsKeys::QuestTaskProgress(), 0), 5);
  EXPECT_TRUE(Logic().CurrentQuestCompleted());
  EXPECT_EQ(QueuedKinds(), (std::vector{MainMenuEvents::GameEvent::QuestCompleted, MainMenuEvents::GameEvent::QuestProgress}));
  // Relies on the order checked just above, with the progress event last. A reference cast to the
  // wrong type throws instead of giving null.
  const auto& progress = dynamic_cast<const MainMenuEvents::QuestProgressGameEvent&>(
      *MainMenuEvents::MainMenuGameEventManager::Instance().gameEvents.back());
  // The earlier step to 2 queued nothing, so this single event has to span the whole way from 0 to
  // 5.
  EXPECT_EQ(progress.OldQuestCompletionValue, 0);
  EXPECT_EQ(progress.QuestCompletionValue, 5);
  EXPECT_EQ(std::count(calls.calls.begin(), calls.calls.end(), "OnDialogOpenStart:Notification"), 1);

  int changes = 0;
  auto token = Logic().TaskProgressChanged.Add([&] { ++changes; });
  // Clamped to 5, which is already stored, so listeners hear nothing and no second completion is
  // queued.
  Logic().TaskProgress(9);  // the same value once clamped
  Logic().GenerateQuestsProgressGameEvent(false);  // the game screen's call after the level
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(QueuedKinds().size(), 2u);
}

TEST_F(QuestsTest, EachLanguageKeepsItsOwnQuest) {
  using Corvane::Models::Data::Settings::PlayerSystemSettings;
  PlayerSystemSettings::LocaleName("en");
  Logic().CurrentQuestTask(Task("OpenXWords", 5));
  Logic().TaskProgress(2);
  // Task and progress are looked up by the current language, so the switch alone makes the English
  // quest disappear, and switching back has to bring it back unchanged.
  PlayerSystemSettings::LocaleName("ru");
  EXPECT_FALSE(Logic().CurrentQuestTask());
  EXPECT_EQ(Logic().TaskProgress(), 0);
  PlayerSystemSettings::LocaleName("en");
  ASSERT_TRUE(Logic().CurrentQuestTask());
  EXPECT_EQ(Logic().CurrentQuestTask()->TargetCount, 5);
  EXPECT_EQ(Logic().TaskProgress(), 2);
}

// Checks both ways a reward can end a quest: after the receive-items dialog, or at once when there
// is nothing for that dialog to show. Each way must clear the task, raise RewardReceived once and
// lengthen the span by one.
TEST_F(QuestsTest, EveryRewardItemIsPaidAndAnEmptyRewardStillEndsTheQuest) {
  auto& inventory = PlayerInventory::Instance();
  int rewarded = 0;
  auto token = Logic().RewardReceived.Add([&] { ++rewarded; });

  // The whole list: the first through the receive-items dialog, the rest with it.
  Logic().LevelsToCalculateQuest(3);
  // The unknown last item must not keep the others from being paid or the quest from ending.
  Logic().CurrentQuestTask(Task("OpenXWords", 1, {{"Coins", 10}, {"Lightning", 2}, {"NoSuchItem", 4}}));
  Logic().TaskProgress(1);
  const int lightning = inventory.HintCount(PlayerItem::Lightning);
  Logic().GetReward(nullptr);
  Corvane::Dialogs::SimpleReceiveItemsDialogController* dialog = nullptr;
  for (auto* open : manager->ActiveDialogs())
    if (auto* receive = dynamic_cast<Corvane::Dialogs::SimpleReceiveItemsDialogController*>(open)) dialog = receive;
  ASSERT_NE(dialog, nullptr);
  // Raised by hand in place of the player collecting the items, since the quest finishes only when
  // this event arrives.
  dialog->ItemsReceived.Raise();
  EXPECT_EQ(inventory.HintCount(PlayerItem::Lightning), lightning + 2);
  EXPECT_FALSE(Logic().CurrentQuestTask());
  EXPECT_EQ(rewarded, 1);
  EXPECT_EQ(Logic().LevelsToCalculateQuest(), 4);

  // No list, or a first item that names nothing: finished at once, without a dialog.
  for (const auto& reward : {std::vector<std::pair<std::string, int>>{},
                             std::vector<std::pair<std::string, int>>{{"None", 3}, {"Coins", 5}}}) {
    const int coins = inventory.CoinsCount();
    Logic().CurrentQuestTask(Task("OpenXWords", 1, reward));
    Logic().TaskProgress(1);
    Logic().GetReward(nullptr);
    EXPECT_FALSE(Logic().CurrentQuestTask());
    EXPECT_EQ(Logic().TaskProgress(), 0);
    // The unusable first item only skips the dialog; the 5 Coins behind it are still paid.
    EXPECT_EQ(inventory.CoinsCount(), coins + (reward.empty() ? 0 : 5));
  }
  EXPECT_EQ(rewarded, 3);
  // Three finished quests take the span from 3 through 4 and 5 to its maximum of 6.
  EXPECT_EQ(Logic().LevelsToCalculateQuest(), 6);
}

// Opens the dialog three times: with progress to replay, with none left, and with a full bar that
// pays and closes without a tap.
TEST_F(QuestsTest, TheDialogReplaysTheProgressOnceAndAFullBarPaysByItself) {
  clock.SetUtcNow(kiln::DateTime(2024, 3, 10, 12, 0, 0));
  Logic().CurrentQuestActivationDate(kiln::DateTime::Now());
  Logic().CurrentQuestTask(Task("OpenXWords", 10, {{"Coins", 10}}));
  Logic().TaskProgress(7);
  Logic().OldTaskProgress(7);
  // The progress last shown in the dialog. The bar starts from here, at 3 / 10, and runs to the
  // current 7 / 10 in 0.6 s.
  Logic().DialogSavedProgress(3);
  QuestDialogController* dialog = manager->ShowQuestDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->IsCancelable());
  EXPECT_NEAR(dialog->progressBar->Value(), 0.3f, 1e-4);
  EXPECT_NEAR(dialog->ProgressAnimation().Duration(false), 0.6f, 1e-3);
  // Saved on opening and not when the animation ends, so closing the dialog halfway would not
  // replay the same steps.
  EXPECT_EQ(Logic().DialogSavedProgress(), 7);
  std::set<std::string> shown;
  // Two seconds of frames, well past the 0.6 s animation. The set keeps each text the label
  // showed, which proves that it counts through whole steps and never shows one outside 3 to 7.
  for (int i = 0; i < 120; ++i) {
    Tick(1.0f / 60);
    shown.insert(dialog->progressLabel->GetText());
  }
  EXPECT_EQ(shown, (std::set<std::string>{"3/10", "4/10", "5/10", "6/10", "7/10"}));
  EXPECT_NEAR(dialog->progressBar->Value(), 0.7f, 1e-4);
  dialog->CloseDialog(false);

  dialog = manager->ShowQuestDialog();
  EXPECT_NEAR(dialog->progressBar->Value(), 0.7f, 1e-4);
  EXPECT_LT(dialog->ProgressAnimation().Duration(false), 0.01f);
  dialog->CloseDialog(false);

  // Completed: no back key, the reward 0.75 s after the fill, closed 1 s later.
  Logic().TaskProgress(10);
  Logic().OldTaskProgress(10);
  dialog = manager->ShowQuestDialog();
  EXPECT_FALSE(dialog->IsCancelable());
  // Shorter than the 0.75 s pause alone, so the reward can't be open yet however quick the fill
  // is.
  engine.RunFor(0.7f);
  EXPECT_FALSE(manager->IsActiveDialog<Corvane::Dialogs::SimpleReceiveItemsDialogController>());
  engine.RunFor(0.5f);
  EXPECT_TRUE(manager->IsActiveDialog<Corvane::Dialogs::SimpleReceiveItemsDialogController>());
  // The quest dialog stays open beneath the reward for its last second.
  EXPECT_TRUE(dialog->IsDialogOpen());
  engine.RunFor(1.0f);
  EXPECT_FALSE(dialog->IsDialogOpen());
}

// Progress over a target of 0 has no value, so the dialog and the widget must both show an empty
// bar.
TEST_F(QuestsTest, AZeroTargetNeverDivides) {
  Logic().CurrentQuestTask(Task("OpenXWords", 0));
  Logic().OldTaskProgress(0);
  QuestDialogController* dialog = manager->ShowQuestDialog();
  EXPECT_EQ(dialog->progressBar->Value(), 0.0f);
  auto* page = kiln::GameObject::Create("Page");
  page->AddComponent<kiln::RectTransform>();
  auto* widget = Corvane::Modules::Quests::QuestTemplates::BuildMainMenuWidget(page->GetTransform());
  widget->SetProgress(3, false);
  EXPECT_EQ(widget->progressSlider->Value(), 0.0f);
  Logic().CurrentQuestTask(Task("OpenXWords", 4));
  // SetProgress takes the raw number, without the clamp of the quest logic. 9 / 4 = 2.25 fills the
  // slider only to 1, while the label keeps the figures as given.
  widget->SetProgress(9, false);
  EXPECT_EQ(widget->progressSlider->Value(), 1.0f);
  EXPECT_EQ(widget->progressLabel->GetText(), "9/4");
}

// Runs the widget's timer past the end of a quest twice, first with the quest completed and then
// with it still active.
TEST_F(QuestsTest, TheWidgetShowsReadyAndItsTimerExpiresAnActiveQuest) {
  clock.SetUtcNow(kiln::DateTime(2024, 3, 10, 12, 0, 0));
  Logic().CurrentQuestActivationDate(kiln::DateTime::Now());
  Logic().LevelsToCalculateQuest(5);
  Logic().CurrentQuestTask(Task("OpenXWords", 4));
  Logic().TaskProgress(4);
  auto* page = kiln::GameObject::Create("Page");
  page->AddComponent<kiln::RectTransform>();
  auto* widget = Corvane::Modules::Quests::QuestTemplates::BuildMainMenuWidget(page->GetTransform());
  Frames(2);
  const std::string ready = widget->timerLabel->GetText();
  // Accepts the text or its bare key, so the result doesn't depend on the translations being
  // loaded.
  EXPECT_TRUE(ready == "Ready!" || ready == MainMenuEvents::QuestMainMenu::kTimerReadyKey) << ready;
  clock.Advance(kiln::TimeSpan::FromMinutes(120));
  engine.RunFor(0.5f);
  EXPECT_TRUE(Logic().CurrentQuestTask());  // a completed quest never expires

  Logic().CurrentQuestTask(Task("OpenXWords", 4));
  // The old progress of 4 would complete the new task with its target of 4, and a completed quest
  // would not expire below.
  Logic().ResetTaskProgress();
  Logic().CurrentQuestActivationDate(kiln::DateTime::Now());
  widget->Refresh();
  EXPECT_TRUE(widget->GetGameObject().ActiveSelf());
  // One minute past the 60 a quest lasts. The engine then has to run for the widget to notice it.
  clock.Advance(kiln::TimeSpan::FromMinutes(61));
  engine.RunFor(0.5f);
  EXPECT_FALSE(Logic().CurrentQuestTask());
  // An expired quest shortens the span by one, from 5 to 4, the opposite of a finished one.
  EXPECT_EQ(Logic().LevelsToCalculateQuest(), 4);
  EXPECT_FALSE(widget->GetGameObject().ActiveSelf());
}

}  // namespace

namespace {

// A position of all zeros is a real place, so it can't double as the mark for "never offered";
// what counts is whether anything was stored.
TEST_F(QuestsTest, NeverOfferedIsToldByTheStoredPlaceNotByItsValue) {
  auto& bird = Logic().ActivationButton();
  EXPECT_TRUE(bird.FirstQuestActivationShow());
  bird.ButtonTransformData({{0, 0, 0}, {1, 1, 1}});  // a bird that landed at the origin
  // Forces the next check to read the prefs, as it would after a restart.
  Logic().ResetLoadedData();
  EXPECT_FALSE(bird.FirstQuestActivationShow());
}

TEST_F(QuestsTest, QuestReportsNameTheTaskAndTheTimeLeft) {
  using Helper = Corvane::Modules::Analytics::AnalyticsHelper;
  QuestTaskInfo letters = Task("OpenStartOrEndXLetters", 4);
  letters.LetterToFound = "a";
  QuestTaskInfo lengths = Task("OpenXWordsWithXLetters", 4);
  lengths.WordLengthToFound = 5;
  // A task with a letter or a length is reported as an object from its type to that detail, always
  // as text; a task without one is just the type name.
  EXPECT_EQ(Helper::Events::GetQuestTypeAndTaskInfo(letters), (kiln::Json{{"open_start_or_end_x_letters", "a"}}));
  EXPECT_EQ(Helper::Events::GetQuestTypeAndTaskInfo(lengths), (kiln::Json{{"open_x_words_with_x_letters", "5"}}));
  EXPECT_EQ(Helper::Events::GetQuestTypeAndTaskInfo(Task("OpenXWords", 4)), kiln::Json("open_x_words"));

  Helper::ClearSentEvents();
  // The minutes left are cut to whole ones: 90.7 is reported as "90", where rounding would give
  // "91".
  Helper::Events::TrackQuestEnd(letters, 4, true, kiln::DateTime::Now().AddMinutes(90.7));
  Helper::Events::TrackQuestEnd(letters, 4, false, kiln::DateTime::Now());
  const auto& sent = Helper::SentEvents();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].name, "quests");
  EXPECT_EQ(sent[0].parameters["result"]["complete"]["time_left_in_minutes"], "90");
  // A quest that ran out is reported as plain text, whereas a completed one carries an object with
  // the time left.
  EXPECT_EQ(sent[1].parameters["result"], "out_of_time");
  EXPECT_EQ(sent[1].parameters["viewed_levels"], "4");
}

}  // namespace

namespace {

TEST_F(QuestsTest, TheDialogShowsOnlyTheTasksPictureWithOneColumnPerLetterOfTheLength) {
  // Finds the word-length picture and returns its active and total column counts, or a pair of -1
  // if the dialog has no such view, which can't match an expected value.
  auto columns = [](QuestDialogController& dialog) {
    for (auto& view : dialog.taskViews)
      if (auto* lengths = dynamic_cast<Corvane::Views::Quests::WordLengthTaskView*>(view.Get())) {
        int active = 0;
        for (int i = 0; i < lengths->container->ChildCount(); ++i)
          active += lengths->container->GetChild(i)->GetGameObject().ActiveSelf() ? 1 : 0;
        return std::pair{active, lengths->container->ChildCount()};
      }
    return std::pair{-1, -1};
  };
  // The total stays at 7 for a length of 3, so the extra columns are switched off and not removed.
  for (auto [length, expected] : {std::pair{7, std::pair{7, 7}}, std::pair{3, std::pair{3, 7}}}) {
    QuestTaskInfo task = Task("OpenXWordsWithXLetters", 4);
    task.WordLengthToFound = length;
    Logic().CurrentQuestTask(task);
    QuestDialogController* dialog = manager->ShowQuestDialog();
    EXPECT_EQ(columns(*dialog), expected) << length;
    int shown = 0;
    for (auto& view : dialog->taskViews) shown += view->GetGameObject().ActiveSelf() ? 1 : 0;
    // The dialog holds a picture for each kind of task, so the others have to be inactive.
    EXPECT_EQ(shown, 1);
    dialog->CloseDialog(false);
  }
}

}  // namespace
