#pragma once
// The quest dialog: the task with its picture, the reward, the progress bar and the
// time left. Each showing replays the progress gained since the dialog was last seen,
// up to the value the main menu showed last, over 1.5 s per full bar; a completed
// quest then pays its reward by itself (0.75 s after the fill) and closes 1 s later,
// and while completed the back key cannot close it.
#include <memory>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/tween/Sequence.h"
#include "shell/dialogs/BaseDialogController.h"

namespace kiln {
class Button;
class Image;
class RichTextLabel;
class Slider;
class Transform;
class GameObject;
}  // namespace kiln

namespace Corvane::Modules::Timer {
class Timer;
class TimerTextView;
}  // namespace Corvane::Modules::Timer

namespace Corvane::Views::Quests {
class SimpleQuestTaskView;
}

namespace Corvane::Dialogs {

class QuestDialogController : public BaseDialogController {
 public:
  static constexpr float kProgressDurationOnFullFill = 1.5f;
  static constexpr float kStartDelay = 0.75f;
  static constexpr float kCloseDelay = 1.0f;
  static constexpr const char* kQuestTimer = "QuestTimer";

  // Scene fields.
  kiln::Ref<kiln::Button> backgroundTrigger;
  kiln::Ref<kiln::GameObject> closeButton;
  // The reward row: one slot per reward item, the surplus hidden.
  struct RewardSlot {
    kiln::Ref<kiln::GameObject> root;
    kiln::Ref<kiln::Image> icon;
    kiln::Ref<kiln::RichTextLabel> amount;
  };
  std::vector<RewardSlot> rewardSlots;
  kiln::Ref<kiln::Transform> rewardIcon;
  std::vector<kiln::Ref<Corvane::Views::Quests::SimpleQuestTaskView>> taskViews;
  kiln::Ref<kiln::RichTextLabel> taskDescription;
  kiln::Ref<kiln::RichTextLabel> progressLabel;
  kiln::Ref<kiln::Slider> progressBar;
  kiln::Ref<Corvane::Modules::Timer::TimerTextView> timerTextView;
  kiln::Ref<kiln::GameObject> timerContainer;

  DialogType GetDialogType() const override { return DialogType::Quest; }
  bool IsCancelable() const override;
  // The replay under way.
  kiln::Sequence ProgressAnimation() const { return progress_; }
  void GetReward();

 protected:
  void OnShowDialog() override;
  void OnCloseDialog() override;

 private:
  void FillRewardRow();

  kiln::Sequence progress_;
  kiln::Sequence master_;
  std::shared_ptr<Corvane::Modules::Timer::Timer> timer_;
  kiln::Subscription timerSubscription_;
};

}  // namespace Corvane::Dialogs
