#pragma once
// The quest state machine of the player's current language: the active task, its
// progress, the span N of the next task and the activation dates, each read once
// from the language's stored keys and written through. A quest is offered by the
// bird (QuestActivationButtonLogic), activated by its tap (selection, then the task
// calculation over the coming levels), advanced by the board's quest counters
// through TaskProgress, turned into a toast and main-menu events when complete, paid
// by the quest dialog (GetReward), and dropped by the widget's timer when it expires
// (ResetQuest). N grows by one after a rewarded quest and shrinks by one after an
// expired one, within the configured bounds.
//
// Every cache belongs to the language it was read for: the first reading after a
// language change drops them all, so each language keeps its own quest.
#include <memory>
#include <optional>
#include <string>

#include "engine/DateTime.h"
#include "engine/Event.h"
#include "meta/quests/QuestInfo.h"

namespace kiln {
class Transform;
}

namespace Corvane::Models::Data::Settings::Events::Quests {
class QuestGameEventSettings;
}

namespace Corvane::Modules::Quests {

class QuestSelectionLogic;
class QuestTaskCalculationLogic;
class QuestDelayLogic;
class QuestActivationButtonLogic;

class QuestLogic {
 public:
  using Settings = Corvane::Models::Data::Settings::Events::Quests::QuestGameEventSettings;

  static constexpr const char* kTaskCompletedKey = "Quest.Notification.TaskCompleted";
  static constexpr float kTaskCompletedToastSeconds = 1.5f;

  explicit QuestLogic(Settings& settings);
  ~QuestLogic();
  QuestLogic(const QuestLogic&) = delete;
  QuestLogic& operator=(const QuestLogic&) = delete;

  Settings& GetSettings() const { return settings_; }
  QuestSelectionLogic& Selection() const { return *selection_; }
  QuestTaskCalculationLogic& TaskCalculation() const { return *taskCalculation_; }
  QuestDelayLogic& Delay() const { return *delay_; }
  QuestActivationButtonLogic& ActivationButton() const { return *activationButton_; }

  kiln::Event<> QuestActivated;
  kiln::Event<> RewardReceived;
  kiln::Event<> TaskProgressChanged;

  // The active task, null when no quest runs.
  const QuestTaskInfo* CurrentQuestTask();
  void CurrentQuestTask(std::optional<QuestTaskInfo> task);
  bool CurrentQuestIsActive() { return CurrentQuestTask() != nullptr; }
  bool CurrentQuestCompleted();
  // No task, or the feature is off and the last quest may not be played either.
  bool IsQuestInactive();

  // The progress writer: clamped to the target; an unchanged value does nothing; the
  // step that completes the task shows the toast and queues the main-menu events.
  int TaskProgress();
  void TaskProgress(int value);
  int OldTaskProgress();
  void OldTaskProgress(int value);
  int DialogSavedProgress();
  void DialogSavedProgress(int value);
  void ResetTaskProgress();

  // N, clamped to [minimum, maximum] on every read.
  int LevelsToCalculateQuest();
  void LevelsToCalculateQuest(int value);
  void IncrementLevelsToCalculateQuest();
  void DecrementLevelsToCalculateQuest();

  kiln::DateTime CurrentQuestActivationDate();
  void CurrentQuestActivationDate(kiln::DateTime value);
  kiln::DateTime FirstQuestActivationDate();
  void FirstQuestActivationDate(kiln::DateTime value);
  bool FirstQuestIsActivatedToday();
  kiln::DateTime QuestDayEnd();
  kiln::DateTime CurrentQuestFinishDate();
  // The end of the quest day that holds `date`, days beginning at `hour`.
  static kiln::DateTime QuestDayEndOf(kiln::DateTime date, int hour);

  // "Quest.Task_<type>.Description" with the task's count, letter or length.
  std::string GetTaskDescription();

  // The bird's tap.
  void ActivateQuest();
  // Pays the completed task's reward, flying it from `from`.
  void GetReward(kiln::Transform* from);
  // Drops an expired task.
  void ResetQuest();
  void GenerateQuestsProgressGameEvent(bool callFromQuestLogic);
  // Drops every cache of the logic and its sub-logics.
  void ResetLoadedData();

 private:
  // Drops the caches when the language changed since they were read.
  void SyncLocale();
  // The quest is over: task gone, progress reset, N + 1, the day's attribute, the event.
  void FinishRewardedQuest();
  void AttachCounterToRunningBoard();
  void DetachCountersFromRunningBoard();

  Settings& settings_;
  std::unique_ptr<QuestSelectionLogic> selection_;
  std::unique_ptr<QuestTaskCalculationLogic> taskCalculation_;
  std::unique_ptr<QuestDelayLogic> delay_;
  std::unique_ptr<QuestActivationButtonLogic> activationButton_;

  std::string locale_;
  bool taskLoaded_ = false;
  std::optional<QuestTaskInfo> task_;
  std::optional<int> taskProgress_;
  std::optional<int> oldTaskProgress_;
  std::optional<int> levelsToCalculateQuest_;
  std::optional<kiln::DateTime> currentActivationDate_;
  std::optional<kiln::DateTime> firstActivationDate_;
};

}  // namespace Corvane::Modules::Quests
