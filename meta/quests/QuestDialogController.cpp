/*
 * Fills the quest dialog from the current task and replays progress from the value last saved for
 * the dialog to the one given by OldTaskProgress. OnShowDialog sets up the views and builds the
 * replay, then takes one of two courses. A completed quest gets a master sequence that fills the
 * bar, pays and closes; an unfinished one gets a delayed fill and a countdown, which OnCloseDialog
 * drops.
 */
#include "meta/quests/QuestDialogController.h"

#include "data/settings/GameSettings.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "meta/quests/QuestGameEventSettings.h"
#include "meta/quests/QuestLogic.h"
#include "meta/quests/QuestTaskViews.h"
#include "shell/TimerController.h"
#include "shell/TimerTextView.h"
#include "shell/audio/AudioController.h"

namespace Corvane::Dialogs {

namespace {
Corvane::Modules::Quests::QuestLogic& Logic() {
  return Corvane::Models::Data::Settings::GameSettings::Instance().QuestGameEventSettings.Logic();
}

std::string Fraction(int value, int target) { return std::to_string(value) + "/" + std::to_string(target); }

// value / target clamped to [0, 1]; 0 for a target of 0 or below.
float Fill(int value, int target) {
  if (target <= 0) return 0;
  return std::clamp(static_cast<float>(value) / static_cast<float>(target), 0.0f, 1.0f);
}
}  // namespace

bool QuestDialogController::IsCancelable() const { return !Logic().CurrentQuestCompleted(); }

// Without a task the count is 0 and each slot is hidden. Reward items beyond the number of slots
// are not shown.
void QuestDialogController::FillRewardRow() {
  const auto* task = Logic().CurrentQuestTask();
  const size_t count = task ? task->Reward.size() : 0;
  for (size_t i = 0; i < rewardSlots.size(); ++i) {
    RewardSlot& slot = rewardSlots[i];
    const bool shown = i < count;
    if (slot.root) slot.root->SetActive(shown);
    if (!shown) continue;
    const auto& item = task->Reward[i];
    if (slot.icon) slot.icon->SetSprite(kiln::Sprite::Create("item_" + kiln::EnumName(item.PlayerItem()) + "_disc", 120, 120));
    if (slot.amount) slot.amount->SetText(std::to_string(item.Amount));
  }
}

void QuestDialogController::OnShowDialog() {
  if (!Corvane::Audio::AudioController::IsNull())
    Corvane::Audio::AudioController::Instance()->PlayAudioAction(Corvane::Audio::AudioActionType::DialogDictionaryOpen);
  auto& logic = Logic();
  const auto* task = logic.CurrentQuestTask();
  if (!task) {
    kiln::Ref<QuestDialogController> self = this;
    // With no task there is nothing to show. The close runs from a sequence callback, not inside
    // OnShowDialog, and tests the reference because the dialog may be gone by then.
    kiln::Tweening::NewSequence().AppendCallback([self] {
      if (self) self->CloseDialog(false);
    });
    return;
  }
  const int target = task->TargetCount;
  // The saved value may come from a task with a larger target, hence the clamp. The inner max
  // keeps the upper bound from falling below 0, which std::clamp does not allow.
  const int saved = std::clamp(logic.DialogSavedProgress(), 0, std::max(0, target));
  const int old = logic.OldTaskProgress();
  const float from = Fill(saved, target);
  const float to = Fill(old, target);
  if (auto* bar = progressBar.Get()) bar->SetValueWithoutNotify(from);

  // Hiding them all first removes a picture left from an earlier showing; then only the first view
  // matching the quest type is filled and shown.
  for (auto& view : taskViews)
    if (view) view->GetGameObject().SetActive(false);
  for (auto& view : taskViews)
    if (view && view->questType == task->GetQuestType()) {
      view->ReInit(*task);
      view->GetGameObject().SetActive(true);
      break;
    }
  FillRewardRow();
  if (auto* label = taskDescription.Get()) label->SetText(logic.GetTaskDescription());
  const bool completed = logic.CurrentQuestCompleted();
  // Dropped before the branch below, so a completed quest shown in a reused dialog keeps no
  // countdown from an earlier showing.
  timerSubscription_.Reset();
  timer_.reset();
  if (auto* label = progressLabel.Get()) label->SetText(Fraction(saved, target));

  // The time follows the share of the bar gained: from 2 to 5 of 10 gives (0.5 - 0.2) * 1.5 = 0.45
  // s. No gain, or a loss, gets 0.001 s so that the tween still has a positive length.
  float duration = (to - from) * kProgressDurationOnFullFill;
  if (!(duration > 0)) duration = 0.001f;
  progress_ = kiln::Tweening::NewSequence();
  if (auto* bar = progressBar.Get()) progress_.Append(kiln::DoValue(*bar, to, duration));
  else progress_.AppendInterval(duration);
  // The last number shown is shared by the tween's getter and setter, which run after this method
  // has returned.
  auto shown = std::make_shared<int>(saved);
  kiln::Ref<kiln::RichTextLabel> label = progressLabel.Get();
  progress_.Join(kiln::Tweening::To<float>([shown] { return static_cast<float>(*shown); },
                                           [shown, label, target](float v) {
                                             // The cast drops the fraction, so the label and the
                                             // sound change once per whole step and not on each
                                             // frame.
                                             const int value = static_cast<int>(v);
                                             if (value == *shown) return;
                                             *shown = value;
                                             if (!Corvane::Audio::AudioController::IsNull())
                                               Corvane::Audio::AudioController::Instance()->PlayAudioAction(
                                                   Corvane::Audio::AudioActionType::QuestDialogProgress);
                                             if (label) label->SetText(Fraction(value, target));
                                           },
                                           static_cast<float>(old), duration));
  // Stored before the replay has run: closing the dialog halfway does not bring the same gain back
  // at the next showing.
  logic.DialogSavedProgress(old);

  kiln::Ref<QuestDialogController> self = this;
  if (completed) {
    master_ = kiln::Tweening::NewSequence();
    master_.AppendInterval(kStartDelay);
    // Nesting the replay makes the payment wait for the end of the fill, however long that takes.
    master_.Append(progress_);
    master_.AppendCallback([self] {
      if (self) self->GetReward();
    });
    master_.AppendInterval(kCloseDelay);
    master_.AppendCallback([self] {
      if (self) self->CloseDialog();
    });
  } else {
    progress_.SetDelay(kStartDelay);
    using Corvane::Modules::Timer::TimerController;
    kiln::Ref<Corvane::Modules::Timer::TimerTextView> view = timerTextView.Get();
    timer_ = TimerController::Instance()->PlayTimer(
        kQuestTimer, logic.CurrentQuestFinishDate(),
        [view](long long seconds) {
          if (view) view->UpdateTimer(seconds);
        },
        false, timerSubscription_);
  }
  // All three are set in both cases, so a dialog reused after a completed quest gets its close
  // controls and timer back.
  if (auto* trigger = backgroundTrigger.Get()) trigger->interactable = !completed;
  if (auto* close = closeButton.Get()) close->SetActive(!completed);
  if (auto* container = timerContainer.Get()) container->SetActive(!completed);
}

void QuestDialogController::GetReward() { Logic().GetReward(rewardIcon.Get()); }

void QuestDialogController::OnCloseDialog() {
  timerSubscription_.Reset();
  timer_.reset();
}

}  // namespace Corvane::Dialogs
