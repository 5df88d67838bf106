/*
 * Keeps one quest per language running from activation to payment or expiry. Getters fill optional
 * caches from PlayerPrefs and setters write both, after SyncLocale has dropped whatever belongs to
 * another language. ActivateQuest picks and stores a task and hooks its counter to the open board;
 * writes to TaskProgress then advance it, and the write that reaches the target announces
 * completion. GetReward or ResetQuest ends the quest, clearing task and progress and moving the
 * span of the next one up or down. The sub-logics share this object and its settings.
 */
#include "meta/quests/QuestLogic.h"

#include <algorithm>

#include "analytics/AnalyticsHelper.h"
#include "analytics/attribution/IntegerDateAttributeArray.h"
#include "analytics/segmentation/AttributeNames.h"
#include "analytics/segmentation/Segment.h"
#include "data/PlayerPrefsKeys.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "foundation/GlideworkExtensions.h"
#include "foundation/PlayerPrefsExtensions.h"
#include "foundation/localization/Localization.h"
#include "game/GameScreenController.h"
#include "game/crossword/CrosswordController.h"
#include "game/crossword/mechanics/quests/BaseQuestCounterCrosswordMechanics.h"
#include "meta/mainmenu/MainMenuGameEventManager.h"
#include "meta/quests/QuestActivationButtonLogic.h"
#include "meta/quests/QuestCompletedGameEvent.h"
#include "meta/quests/QuestDelayLogic.h"
#include "meta/quests/QuestGameEventSettings.h"
#include "meta/quests/QuestProgressGameEvent.h"
#include "meta/quests/QuestSelectionLogic.h"
#include "meta/quests/QuestTaskCalculationLogic.h"
#include "meta/rewards/ReceiveItemInfo.h"
#include "meta/rewards/SimpleReceiveItemsDialogController.h"
#include "online/profile/ProfileController.h"
#include "shell/dialogs/DialogsManager.h"
#include "shell/screens/ScreensRouter.h"

namespace Corvane::Modules::Quests {

namespace {
using Corvane::Models::PlayerItem;
using Corvane::Models::Data::PlayerPrefsKeys;
using Corvane::Models::Data::Settings::Events::Quests::QuestType;
using Corvane::Utils::PlayerPrefsExtensions;
namespace MainMenuEvents = Corvane::Views::MainScreen::MainMenu::GameEvents;
constexpr const char* kTag = "[QuestLogic] ";

// The game screen when it is the current screen.
Corvane::Screens::Game::GameScreenController* RunningGameScreen() {
  if (Corvane::Screens::ScreensRouter::IsNull()) return nullptr;
  auto* router = Corvane::Screens::ScreensRouter::Instance();
  // A game screen can still sit in the router's map after another screen became current, so the
  // current screen is checked first and the map only then.
  if (router->CurrentScreen().Value() != Corvane::Screens::Screen::Game) return nullptr;
  auto found = router->Screens.find(Corvane::Screens::Screen::Game);
  if (found == router->Screens.end() || !found->second) return nullptr;
  auto* game = dynamic_cast<Corvane::Screens::Game::GameScreenController*>(found->second.Get());
  return game && game->IsScreenOpened() ? game : nullptr;
}

std::string Localized(std::string_view key, std::span<const Extensions::Localization::FormatArg> args) {
  auto* localization = Extensions::Localization::Localization::IsNull()
                           ? nullptr
                           : Extensions::Localization::Localization::Instance()->Controller();
  // Without a localization controller the key itself is returned, so callers get text to show in
  // either case.
  if (!localization) return std::string(key);
  return localization->GetFormatted(key, args);
}
}  // namespace

// Each sub-logic receives a reference to this object while later members are still unbuilt, so
// their constructors may keep it but must not call through it. The settings are held by reference
// and must outlive the logic.
QuestLogic::QuestLogic(Settings& settings)
    : settings_(settings),
      selection_(std::make_unique<QuestSelectionLogic>(settings, *this)),
      taskCalculation_(std::make_unique<QuestTaskCalculationLogic>(settings, *this)),
      delay_(std::make_unique<QuestDelayLogic>(settings, *this)),
      activationButton_(std::make_unique<QuestActivationButtonLogic>(settings, *this)) {}

// Defined here because the header only forward-declares the sub-logics, and unique_ptr needs their
// complete types to delete them.
QuestLogic::~QuestLogic() = default;

// Has to run before a cache is read or written; otherwise a value cached for one language could be
// returned or saved under the keys of another.
void QuestLogic::SyncLocale() {
  const std::string locale = PlayerPrefsKeys::Locale();
  if (locale == locale_) return;
  ResetLoadedData();
  locale_ = locale;
}

// Only memory is cleared, the stored values stay. taskLoaded_ must fall together with task_, or
// the next read would report no quest without looking at the store.
void QuestLogic::ResetLoadedData() {
  taskLoaded_ = false;
  task_.reset();
  taskProgress_.reset();
  oldTaskProgress_.reset();
  levelsToCalculateQuest_.reset();
  currentActivationDate_.reset();
  firstActivationDate_.reset();
  selection_->ResetLoadedData();
  taskCalculation_->ResetLoadedData();
  delay_->ResetLoadedData();
  activationButton_->ResetLoadedData();
}

const QuestTaskInfo* QuestLogic::CurrentQuestTask() {
  SyncLocale();
  if (!taskLoaded_) {
    // Set before parsing, so text that does not read is logged once and then counts as no quest
    // until the caches are dropped.
    taskLoaded_ = true;
    const std::string text = kiln::PlayerPrefs::GetString(PlayerPrefsKeys::CurrentQuestTask(), "");
    if (!text.empty()) {
      QuestTaskInfo task;
      if (kiln::JsonUtility::FromJsonOverwrite(text, task))
        task_ = std::move(task);
      else
        kiln::Log::Error(std::string(kTag) + "The stored quest task does not read; no quest runs");
    }
  }
  // The pointer leads into task_: it is good only until the task is replaced or the language
  // changes, so callers that clear the task must copy it first.
  return task_ ? &*task_ : nullptr;
}

void QuestLogic::CurrentQuestTask(std::optional<QuestTaskInfo> task) {
  SyncLocale();
  // Marks the cache as filled even for nullopt, so the next read does not go back to the store.
  taskLoaded_ = true;
  task_ = std::move(task);
  kiln::PlayerPrefs::SetString(PlayerPrefsKeys::CurrentQuestTask(), task_ ? kiln::JsonUtility::ToJson(*task_) : "");
}

bool QuestLogic::CurrentQuestCompleted() {
  const QuestTaskInfo* task = CurrentQuestTask();
  return task && TaskProgress() >= task->TargetCount;
}

bool QuestLogic::IsQuestInactive() {
  // A stored task alone is not enough. With Enabled off and CanPlayLastActivatedQuest on, a
  // running task still counts as active; with both off it is kept but inactive.
  return !CurrentQuestTask() || (!settings_.Enabled && !settings_.CanPlayLastActivatedQuest);
}

int QuestLogic::TaskProgress() {
  SyncLocale();
  if (!taskProgress_) taskProgress_ = kiln::PlayerPrefs::GetInt(PlayerPrefsKeys::QuestTaskProgress(), 0);
  return *taskProgress_;
}

// Callers pass the new total, not a step. With a target of 10 and progress 8, writing 12 stores 10
// and completes the task; a later write of 11 is cut to 10 again, equals the stored value and
// returns early, so completion is not announced twice.
void QuestLogic::TaskProgress(int value) {
  SyncLocale();
  const QuestTaskInfo* task = CurrentQuestTask();
  if (task && value > task->TargetCount) value = task->TargetCount;
  const int previous = TaskProgress();
  if (previous == value) return;
  // Taken before the new value is stored, since afterwards the crossing from unfinished to
  // finished could no longer be told.
  const bool wasCompleted = task && previous >= task->TargetCount;
  taskProgress_ = value;
  kiln::PlayerPrefs::SetInt(PlayerPrefsKeys::QuestTaskProgress(), value);
  kiln::PlayerPrefs::Save();
  TaskProgressChanged.Raise();
  // The task is read anew here, because a listener of the event just raised may have changed it.
  if (wasCompleted || !CurrentQuestCompleted()) return;

  const Extensions::Localization::FormatArg args[] = {GetTaskDescription()};
  const std::string text = Localized(kTaskCompletedKey, args);
  Corvane::Modules::Profile::ProfileController::IncrementProfileValue(Corvane::Modules::Profile::ProfileData::QuestsCount);
  Corvane::Dialogs::DialogsManager::Instance()->ShowNotification(
      text, Corvane::Dialogs::NotificationIconType::QuestCompleted, kTaskCompletedToastSeconds);
  MainMenuEvents::MainMenuGameEventManager::Instance().AddGameEvent(
      std::make_shared<MainMenuEvents::QuestCompletedGameEvent>());
  // True is needed: the task is complete by now, and the method would otherwise return without
  // queuing the last stretch of progress.
  GenerateQuestsProgressGameEvent(true);
  Corvane::Modules::Analytics::AnalyticsHelper::Events::TrackQuestEnd(*CurrentQuestTask(), LevelsToCalculateQuest(),
                                                                      true, CurrentQuestFinishDate());
}

int QuestLogic::OldTaskProgress() {
  SyncLocale();
  if (!oldTaskProgress_) oldTaskProgress_ = kiln::PlayerPrefs::GetInt(PlayerPrefsKeys::QuestOldTaskProgress(), 0);
  return *oldTaskProgress_;
}

// This is the progress last handed to the main menu. It is capped at the target like the progress
// itself, but raises no event.
void QuestLogic::OldTaskProgress(int value) {
  SyncLocale();
  if (const QuestTaskInfo* task = CurrentQuestTask()) value = std::min(value, task->TargetCount);
  oldTaskProgress_ = value;
  kiln::PlayerPrefs::SetInt(PlayerPrefsKeys::QuestOldTaskProgress(), value);
  kiln::PlayerPrefs::Save();
}

int QuestLogic::DialogSavedProgress() {
  SyncLocale();
  return kiln::PlayerPrefs::GetInt(PlayerPrefsKeys::QuestDialogSavedProgress(), 0);
}

void QuestLogic::DialogSavedProgress(int value) {
  SyncLocale();
  kiln::PlayerPrefs::SetInt(PlayerPrefsKeys::QuestDialogSavedProgress(), value);
}

// Goes through the setters, so a progress that was not zero also raises TaskProgressChanged.
void QuestLogic::ResetTaskProgress() {
  TaskProgress(0);
  OldTaskProgress(0);
  DialogSavedProgress(0);
}

int QuestLogic::LevelsToCalculateQuest() {
  SyncLocale();
  const int minimum = settings_.MinimumLevelsToCalculateQuest;
  // Raises a maximum configured below the minimum, because std::clamp requires ordered bounds.
  // With bounds 5 and 2 the span is 5; with 3 and 10 a stored 15 becomes 10.
  const int maximum = std::max(minimum, settings_.MaximumLevelsToCalculateQuest);
  if (!levelsToCalculateQuest_)
    levelsToCalculateQuest_ = kiln::PlayerPrefs::GetInt(PlayerPrefsKeys::LevelsToCalculateQuest(), minimum);
  if (*levelsToCalculateQuest_ < minimum || *levelsToCalculateQuest_ > maximum) {
    // The clamped value is the one stored, so N reads the same after a restart.
    levelsToCalculateQuest_ = std::clamp(*levelsToCalculateQuest_, minimum, maximum);
    kiln::PlayerPrefs::SetInt(PlayerPrefsKeys::LevelsToCalculateQuest(), *levelsToCalculateQuest_);
    kiln::PlayerPrefs::Save();
  }
  return *levelsToCalculateQuest_;
}

// Stores the value as given; the bounds are applied by the next read or by the increment and
// decrement below.
void QuestLogic::LevelsToCalculateQuest(int value) {
  SyncLocale();
  levelsToCalculateQuest_ = value;
  kiln::PlayerPrefs::SetInt(PlayerPrefsKeys::LevelsToCalculateQuest(), value);
  kiln::PlayerPrefs::Save();
}

void QuestLogic::IncrementLevelsToCalculateQuest() {
  const int n = LevelsToCalculateQuest();
  if (n < settings_.MaximumLevelsToCalculateQuest) LevelsToCalculateQuest(n + 1);
}

void QuestLogic::DecrementLevelsToCalculateQuest() {
  const int n = LevelsToCalculateQuest();
  if (n > settings_.MinimumLevelsToCalculateQuest) LevelsToCalculateQuest(n - 1);
}

kiln::DateTime QuestLogic::CurrentQuestActivationDate() {
  SyncLocale();
  // MinValue stands for a date that was never stored.
  if (!currentActivationDate_)
    currentActivationDate_ =
        PlayerPrefsExtensions::GetDateTime(PlayerPrefsKeys::CurrentQuestActivationDate(), kiln::DateTime::MinValue());
  return *currentActivationDate_;
}

void QuestLogic::CurrentQuestActivationDate(kiln::DateTime value) {
  SyncLocale();
  currentActivationDate_ = value;
  PlayerPrefsExtensions::SetDateTime(PlayerPrefsKeys::CurrentQuestActivationDate(), value);
}

kiln::DateTime QuestLogic::FirstQuestActivationDate() {
  SyncLocale();
  if (!firstActivationDate_)
    firstActivationDate_ =
        PlayerPrefsExtensions::GetDateTime(PlayerPrefsKeys::FirstQuestActivationDate(), kiln::DateTime::MinValue());
  return *firstActivationDate_;
}

void QuestLogic::FirstQuestActivationDate(kiln::DateTime value) {
  SyncLocale();
  firstActivationDate_ = value;
  PlayerPrefsExtensions::SetDateTime(PlayerPrefsKeys::FirstQuestActivationDate(), value);
}

// With hour 4, a date on the 10th at 03:00 gives the 10th at 04:00, while one at 04:00 sharp gives
// the 11th at 04:00. The result thus lies later than the date for hours 0 to 23.
kiln::DateTime QuestLogic::QuestDayEndOf(kiln::DateTime date, int hour) {
  kiln::DateTime end = date.Date();
  if (date.Hour() >= hour) end = end.AddDays(1);
  return end.AddHours(hour);
}

bool QuestLogic::FirstQuestIsActivatedToday() {
  // MinValue is ruled out first, as no quest day has begun without a first activation.
  return FirstQuestActivationDate() != kiln::DateTime::MinValue() && kiln::DateTime::Now() < QuestDayEnd();
}

kiln::DateTime QuestLogic::QuestDayEnd() {
  return QuestDayEndOf(FirstQuestActivationDate(), settings_.NextQuestDayStartsAtHour);
}

kiln::DateTime QuestLogic::CurrentQuestFinishDate() {
  // Computed from the current settings on each call, so a refreshed completion time also moves the
  // deadline of a running quest.
  return CurrentQuestActivationDate().AddMinutes(settings_.QuestCompletionTimeInMinutes);
}

std::string QuestLogic::GetTaskDescription() {
  const QuestTaskInfo* task = CurrentQuestTask();
  if (!task) return "";
  const std::string key = "Quest.Task_" + task->QuestType + ".Description";
  std::vector<Extensions::Localization::FormatArg> args;
  // The order of the arguments must match the placeholders of the localized text. For OpenXLetters
  // with a target of 12 and the letter "a" they are "12" and "A". Types not listed get their text
  // without arguments.
  switch (task->GetQuestType()) {
    case QuestType::OpenXLetters:
    case QuestType::OpenStartOrEndXLetters:
      args = {std::to_string(task->TargetCount), kiln::Text::ToUpper(task->LetterToFound)};
      break;
    case QuestType::OpenXWords:
    case QuestType::OpenXExtraWords: args = {std::to_string(task->TargetCount)}; break;
    case QuestType::OpenXWordsWithXLetters:
      args = {std::to_string(task->TargetCount), std::to_string(task->WordLengthToFound)};
      break;
    default: break;
  }
  return Localized(key, args);
}

void QuestLogic::ActivateQuest() {
  kiln::Sequence release = activationButton_->ReleaseQuestActivationButton(true);
  // The quest is chosen and computed before anything is stored: a tap that finds no
  // quest leaves the offer, the delay and the dates as they were.
  std::optional<Corvane::Models::Data::Settings::Events::Quests::QuestInfo> quest =
      selection_->SelectRandomSuitableQuest();
  if (!quest) {
    kiln::Log::Warning(std::string(kTag) + "No quest suits; the activation ends without a task");
    return;
  }
  // With competing types named, the calculation may choose among them, so the task's type need not
  // be that of the selected quest.
  std::optional<QuestTaskInfo> task = quest->CompetingQuestsType.empty()
                                          ? taskCalculation_->CalculateTask(*quest)
                                          : taskCalculation_->SelectCompetingQuestAndCalculateTask(*quest);
  // A task of nothing to do would be complete at once and never pay: no quest then.
  if (!task || task->TargetCount <= 0) {
    kiln::Log::Warning(std::string(kTag) + "The quest " + quest->Type + " finds nothing to count; no task");
    return;
  }

  activationButton_->QuestActivationShowed(false);
  delay_->CurrentDelayStartsFromLevel(QuestDelayLogic::kCurrentDelayInactive);
  const kiln::DateTime now = kiln::DateTime::Now();
  CurrentQuestActivationDate(now);
  // Only the first activation of a quest day moves this date; later ones on the same day leave the
  // end of the day where it was.
  if (!FirstQuestIsActivatedToday()) FirstQuestActivationDate(now);
  CurrentQuestTask(std::move(task));
  ResetTaskProgress();
  // Must follow the storing of the task, whose type decides which counter joins the board.
  AttachCounterToRunningBoard();

  Corvane::Screens::ScreensRouter* router =
      Corvane::Screens::ScreensRouter::IsNull() ? nullptr : Corvane::Screens::ScreensRouter::Instance();
  // The matching unlock sits in the callback below, so the callback has to run on both paths or
  // the screen stays locked.
  if (router) router->LockScreen();
  kiln::Ref<Corvane::Screens::ScreensRouter> routerRef = router;
  auto open = [routerRef] {
    Corvane::Dialogs::DialogsManager::Instance()->ShowQuestDialog();
    if (routerRef) routerRef->UnlockScreen();
  };
  // While the button's release sequence still plays, the dialog waits for its end; QuestActivated
  // is raised without waiting.
  if (release.IsActive())
    Corvane::Utils::GlideworkExtensions::OnCompletion(release, open);
  else
    open();

  QuestActivated.Raise();
  Corvane::Modules::Analytics::AnalyticsHelper::Events::TrackQuestStart(*CurrentQuestTask(), LevelsToCalculateQuest());
}

// Lets a quest taken in the middle of a level count on the board already open. Without a game
// screen, a task or a crossword controller it does nothing.
void QuestLogic::AttachCounterToRunningBoard() {
  auto* game = RunningGameScreen();
  const QuestTaskInfo* task = CurrentQuestTask();
  if (!game || !task || !game->crosswordController) return;
  for (auto& counter : game->QuestCounters()) {
    if (counter->QuestTypeCounter() != task->GetQuestType()) continue;
    game->crosswordController->Mechanics().push_back(counter);
    // Adding the counter to the list does not set it up, so its setup is called by hand.
    counter->OnCrosswordSetup();
    return;
  }
}

void QuestLogic::DetachCountersFromRunningBoard() {
  auto* game = RunningGameScreen();
  if (!game || !game->crosswordController) return;
  auto& mechanics = game->crosswordController->Mechanics();
  using Corvane::Screens::Game::Crossword::Mechanics::CrosswordMechanics;
  // Counters are unsubscribed before they leave the list, since after the erase they can no longer
  // be reached through it.
  for (auto& mechanic : mechanics)
    if (mechanic && mechanic->GetCrosswordMechanics() == CrosswordMechanics::Quest) mechanic->Unsubscribe();
  std::erase_if(mechanics, [](const auto& mechanic) {
    return mechanic && mechanic->GetCrosswordMechanics() == CrosswordMechanics::Quest;
  });
}

// Builds the list of payable items, then pays with or without a dialog; each path that pays ends
// in FinishRewardedQuest. Completion is not tested here, so the caller must ask only for a
// finished task.
void QuestLogic::GetReward(kiln::Transform* from) {
  const QuestTaskInfo* task = CurrentQuestTask();
  if (!task) {
    // Raised even without a task, so a caller waiting for the event is not left hanging.
    RewardReceived.Raise();
    return;
  }
  using Corvane::Modules::Rewards::ReceiveItemInfo;
  std::vector<ReceiveItemInfo> items;
  // Entries that name no item or have no positive amount are left out. If the first entry has
  // amount 0 and the second 5, the dialog shows the second.
  for (const auto& item : task->Reward)
    if (item.PlayerItem() != PlayerItem::None && item.Amount > 0) items.emplace_back(item.PlayerItem(), item.Amount, false);
  const bool firstNamesAnItem = !task->Reward.empty() && task->Reward.front().PlayerItem() != PlayerItem::None;
  using Corvane::Modules::Analytics::AnalyticsController;
  // The dialog shows the whole reward: every item of it is paid, the first through
  // the receive-items dialog and the others with it.
  auto payTheRest = [items](size_t from) {
    for (size_t i = from; i < items.size(); ++i) items[i].StoreItemToInventory(AnalyticsController::ResourceId::Quest, false);
  };
  if (!firstNamesAnItem || items.empty()) {
    // Nothing to show in a dialog: the quest still ends, so it never blocks the next.
    payTheRest(0);
    FinishRewardedQuest();
    return;
  }
  auto* dialog = Corvane::Dialogs::DialogsManager::Instance()->ShowSimpleReceiveItemsDialog(
      from, Corvane::Dialogs::ReceiveItemsDialogType::Firefly, items.front(), AnalyticsController::ResourceId::Quest);
  if (!dialog) {
    kiln::Log::Error(std::string(kTag) + "The reward dialog did not open; the reward is stored at once");
    payTheRest(0);
    FinishRewardedQuest();
    return;
  }
  auto token = std::make_shared<kiln::Subscription>();
  *token = dialog->ItemsReceived.Add([this, token, payTheRest] {
    token->Reset();
    // Starts at 1 because the dialog was given item 0; starting at 0 would pay that one twice.
    payTheRest(1);
    FinishRewardedQuest();
  });
}

void QuestLogic::FinishRewardedQuest() {
  // The task goes first, so listeners told of the progress reset already find no quest.
  CurrentQuestTask(std::nullopt);
  ResetTaskProgress();
  IncrementLevelsToCalculateQuest();
  using Quorvex::UserAttribution::Attributes::IntegerDateAttributeArray;
  using Corvane::Modules::Segmentation::AttributeNames;
  using Corvane::Modules::Segmentation::Segment;
  if (auto* attribute = Segment::Instance().Get<IntegerDateAttributeArray>(AttributeNames::kQuestsComplete))
    attribute->Increment();
  // Raised last, when the stored state is already that of a player without a quest.
  RewardReceived.Raise();
}

void QuestLogic::ResetQuest() {
  const QuestTaskInfo* current = CurrentQuestTask();
  if (!current) return;
  // A copy, because clearing the task below would leave the pointer without an object. The span is
  // likewise read before it shrinks, so analytics reports the one this quest ended with.
  const QuestTaskInfo task = *current;
  const int n = LevelsToCalculateQuest();
  const kiln::DateTime finish = CurrentQuestFinishDate();
  CurrentQuestTask(std::nullopt);
  ResetTaskProgress();
  DecrementLevelsToCalculateQuest();
  DetachCountersFromRunningBoard();
  Corvane::Modules::Analytics::AnalyticsHelper::Events::TrackQuestEnd(task, n, false, finish);
}

void QuestLogic::GenerateQuestsProgressGameEvent(bool callFromQuestLogic) {
  if (IsQuestInactive()) return;
  // A finished quest queues nothing more, except for the call made by the progress writer at the
  // moment of completion.
  if (CurrentQuestCompleted() && !callFromQuestLogic) return;
  const int old = OldTaskProgress();
  const int now = TaskProgress();
  // Only growth is reported. With old 2 and now 5 the event covers 2 to 5 and old becomes 5, so a
  // second call without new progress queues nothing.
  if (old >= now) return;
  MainMenuEvents::MainMenuGameEventManager::Instance().AddGameEvent(
      std::make_shared<MainMenuEvents::QuestProgressGameEvent>(old, now));
  OldTaskProgress(now);
}

}  // namespace Corvane::Modules::Quests
