#pragma once
// The character-bonus roulette over the game screen. The spin button spins with a free
// spin or, when none is left, with a rewarded ad; the buy button, shown only without
// free spins, sells a spin pack (the sale pack while a sale runs). A spin draws the
// prize, turns the wheel so that the winning sector stops under the pointer, pulses it
// and hands the prize to the game screen. A coin prize keeps the dialog up; any other
// prize hides the content while the hint plays on the board, with the screen's input
// locked, and brings it back 0.8 s after the Game stream has run empty, or at once
// (after the same delay) when the prize queued nothing there. A hint prize on a level
// already solved, or off the game screen, closes the dialog.
//
// Sector i sits so that a wheel angle between i x s and (i + 1) x s degrees (s = 360 /
// sector count) brings it under the pointer at the top.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/media/SkeletonGraphic.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "meta/roulette/ZavaruZuvudRewardedButton.h"
#include "meta/roulette/ZavaruZuvudSectorView.h"
#include "shell/AnimationController.h"
#include "shell/TimerTextView.h"
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class ZavaruZuvudDialogController : public BaseDialogController {
 public:
  static constexpr const char* kIdleAnimation = "idle";
  static constexpr const char* kSpinAnimation = "cycle";
  static constexpr const char* kStopAnimation = "stop";
  static constexpr const char* kFreeSpinsLeftKey = "GameScreen.ZavaruZuvud.FreeSpinsLeft";
  static constexpr const char* kBuyKey = "GameScreen.ZavaruZuvud.Buy";
  static constexpr const char* kTimerKey = "GameScreen.ZavaruZuvud.Timer";
  static constexpr float kReopenDelaySeconds = 0.8f;
  static constexpr float kSpinSeconds = 2.6f;

  // Template fields.
  kiln::Ref<kiln::RectTransform> ContentRectTransform;
  kiln::Ref<kiln::CanvasGroup> contentCanvasGroup;
  kiln::Ref<kiln::RectTransform> RouletteRectTransform;
  kiln::Ref<kiln::SkeletonGraphic> rouletteAnimation;
  std::vector<kiln::Ref<kiln::GameObject>> lockableViews;
  kiln::Ref<Corvane::Modules::Timer::TimerTextView> spinRecoveryTimer;
  kiln::Ref<kiln::RichTextLabel> spinRecoveryTimerDescription;
  kiln::Ref<ZavaruZuvud::ZavaruZuvudRewardedButton> rewardedButton;
  kiln::Ref<kiln::GameObject> buySpinButton;
  kiln::Ref<kiln::RichTextLabel> buySpinButtonLabel;
  kiln::Ref<kiln::RichTextLabel> spinsLeftLabel;
  kiln::Ref<kiln::GameObject> saleIcon;
  kiln::Ref<kiln::RichTextLabel> saleLabel;
  std::vector<kiln::Ref<ZavaruZuvud::ZavaruZuvudSectorView>> RouletteSectors;

  DialogType GetDialogType() const override { return DialogType::ZavaruZuvud; }
  bool IsCancelable() const override { return !locked_; }

  // The wheel's end angle for a win of sector `winner` of `sectors`, `offset` in
  // [0, s]: s x winner + offset - 1080 degrees, so it rests at a point of the
  // winner's span.
  static float TargetAngle(int sectors, int winner, float offset);

  // "_DideraDialogLastOpenLevel": the unlocked level id when the dialog last opened.
  static int DialogLastOpenLevel();

  // Refreshes the buttons, labels and timer text from the roulette's state.
  void UpdateView();
  // Bound to the spin button's RewardedFinished: ignored while a spin runs.
  void Spin(bool fromRewarded);
  // Bound to the buy button.
  void OnBuy();
  // The stream-empty handler while the content is hidden for a hint.
  void ReopenZavaruZuvud(Corvane::Utils::Animations::AnimationStreamType stream);

  bool Locked() const { return locked_; }
  // Whether the content is hidden while a prize plays on the board.
  bool AwaitingReopen() const { return awaitingReopen_; }

 protected:
  void OnInitializePoolItem() override;
  void OnReleasePoolItem() override;
  void OnShowDialog() override;

 private:
  void SetLockableViews(bool visible);
  kiln::Sequence HideContent();
  void ShowContentAgain();
  void OnPrizeShown(bool fromRewarded, bool coins);
  void LockScreen();
  void UnlockScreen();

  bool locked_ = false;
  bool awaitingReopen_ = false;
  bool screenLocked_ = false;
  std::function<void(bool)> applyPrize_;
  kiln::Sequence spin_;
  kiln::Tween reopenDelay_;
  kiln::SubscriptionBag subscriptions_;
  kiln::Subscription streamEmpty_;
  kiln::Subscription timerTick_;
};

}  // namespace Corvane::Dialogs
