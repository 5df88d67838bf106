/*
 * Keeps the quest widget in step with the quest logic, which holds the quest's state and is
 * fetched from the settings at each use. Start draws once and subscribes to redraws on quest
 * activation, reward and language change. A redraw shows the old progress and then either the
 * ready text or a countdown, whose ticks arrive in OnTimer, where hiding and expiry are handled.
 * The menu's game events move the bar from the old progress to the new one.
 */
#include "meta/quests/QuestMainMenu.h"

#include <algorithm>

#include "data/settings/GameSettings.h"
#include "engine/GameObject.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "foundation/localization/Localization.h"
#include "meta/quests/QuestGameEventSettings.h"
#include "meta/quests/QuestLogic.h"
#include "meta/quests/QuestProgressGameEvent.h"
#include "shell/TimerController.h"
#include "shell/TimerTextView.h"
#include "shell/dialogs/DialogsManager.h"

namespace Corvane::Views::MainScreen::MainMenu::GameEvents {

namespace {
Corvane::Modules::Quests::QuestLogic& Logic() {
  return Corvane::Models::Data::Settings::GameSettings::Instance().QuestGameEventSettings.Logic();
}
constexpr const char* kQuestTimer = "QuestTimer";
}  // namespace

bool QuestMainMenu::IsQuestInactive() { return Logic().IsQuestInactive(); }

void QuestMainMenu::Start() {
  Refresh();
  kiln::Ref<QuestMainMenu> self = this;
  auto refresh = [self] {
    if (self) self->Refresh();
  };
  subscriptions_ += Logic().QuestActivated.Add(refresh);
  subscriptions_ += Logic().RewardReceived.Add(refresh);
  // The ready text is written once per redraw, so it needs a redraw to follow a language change.
  if (!Extensions::Localization::Localization::IsNull())
    if (auto* localization = Extensions::Localization::Localization::Instance()->Controller())
      subscriptions_ += localization->AddOnLanguageChange(refresh);
}

void QuestMainMenu::OnDestroy() {
  subscriptions_.Clear();
  timerSubscription_.Reset();
}

void QuestMainMenu::OnClick() { Corvane::Dialogs::DialogsManager::Instance()->ShowQuestDialog(); }

void QuestMainMenu::RemoveTimer() {
  timerSubscription_.Reset();
  if (timer_ && !Corvane::Modules::Timer::TimerController::IsNull())
    Corvane::Modules::Timer::TimerController::Instance()->RemoveTimer(*timer_);
  timer_.reset();
}

void QuestMainMenu::Refresh() {
  if (IsQuestInactive()) {
    // -1 takes the run-out path of OnTimer, which hides the widget and resets a quest that is
    // still active but unfinished.
    OnTimer(-1);
    return;
  }
  // Runs before the completed check too, so a quest that has just been completed loses its
  // countdown and gets no new one.
  RemoveTimer();
  GetGameObject().SetActive(true);
  SetProgress(Logic().OldTaskProgress(), false);
  if (Logic().CurrentQuestCompleted()) {
    // The key itself is the fallback text when no localization is available.
    std::string ready = kTimerReadyKey;
    if (!Extensions::Localization::Localization::IsNull())
      if (auto* localization = Extensions::Localization::Localization::Instance()->Controller())
        ready = localization->Get(kTimerReadyKey);
    if (auto* label = timerLabel.Get()) label->SetText(ready);
    return;
  }
  kiln::Ref<QuestMainMenu> self = this;
  timer_ = Corvane::Modules::Timer::TimerController::Instance()->PlayTimer(
      kQuestTimer, Logic().CurrentQuestFinishDate(),
      [self](long long seconds) {
        if (self) self->OnTimer(seconds);
      },
      false, timerSubscription_);
}

void QuestMainMenu::OnTimer(long long seconds) {
  if (auto* view = timerTextView.Get()) view->UpdateTimer(seconds);
  auto& logic = Logic();
  // Zero still counts as time left: 0 on an active quest keeps the widget, -1 falls through and
  // hides it.
  if (seconds >= 0 && logic.CurrentQuestIsActive()) return;
  GetGameObject().SetActive(false);
  // The quest ran out of time; a completed one never expires.
  if (logic.CurrentQuestIsActive() && !logic.CurrentQuestCompleted()) logic.ResetQuest();
}

// Progress 3 of 12 gives the fraction 0.25 and the text "3/12"; 15 of 12 fills the bar but still
// reads "15/12". Without a task the maximum is 0 and the bar stays empty.
kiln::Tween QuestMainMenu::SetProgress(int progress, bool animated) {
  const auto* task = Logic().CurrentQuestTask();
  const int maximum = task ? task->TargetCount : 0;
  const float fraction =
      maximum > 0 ? std::clamp(static_cast<float>(progress) / static_cast<float>(maximum), 0.0f, 1.0f) : 0.0f;
  const std::string text = std::to_string(progress) + "/" + std::to_string(maximum);
  kiln::Slider* slider = progressSlider.Get();
  if (!animated || !slider) {
    if (slider) slider->SetValueWithoutNotify(fraction);
    if (auto* label = progressLabel.Get()) label->SetText(text);
    return {};
  }
  kiln::Ref<kiln::Slider> sliderRef = slider;
  kiln::Ref<kiln::RichTextLabel> label = progressLabel.Get();
  kiln::Tween tween = kiln::DoValue(*slider, fraction, kProgressSeconds);
  // Fraction and text are captured by value, so the label jumps to the count computed when the
  // tween began, even if the task changes meanwhile.
  tween.OnComplete([sliderRef, label, fraction, text] {
    if (sliderRef) sliderRef->SetValueWithoutNotify(fraction);
    if (label) label->SetText(text);
  });
  return tween;
}

// Puts the bar at the event's old value at once, the starting point for the tween of
// UpdateViewState. Other event kinds fail the cast and change nothing.
void QuestMainMenu::SetupViewState(const BaseMainMenuGameEvent& gameEvent) {
  if (const auto* progress = dynamic_cast<const QuestProgressGameEvent*>(&gameEvent))
    SetProgress(progress->OldQuestCompletionValue, false);
}

kiln::Tween QuestMainMenu::UpdateViewState(const BaseMainMenuGameEvent& gameEvent) {
  if (const auto* progress = dynamic_cast<const QuestProgressGameEvent*>(&gameEvent))
    return SetProgress(progress->QuestCompletionValue, true);
  return {};
}

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents
