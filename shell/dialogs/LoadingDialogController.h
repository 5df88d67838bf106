#pragma once
// The loading curtain that covers an animated screen switch. Its open completes when
// the skeleton's "show" animation ends and its close when "hide" ends; the screen
// router drives the switch from its open and close events. It does not lock the
// dialog below and the back key cannot cancel it.
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/media/SkeletonGraphic.h"
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class LoadingDialogController : public BaseDialogController {
 public:
  static constexpr const char* ShowAnimation = "show";
  static constexpr const char* kHideAnimation = "hide";

  // Template data: the curtain's skeleton (it must have both animations).
  kiln::Ref<kiln::SkeletonGraphic> loadingScreenSkeletonGraphic;

  DialogType GetDialogType() const override { return DialogType::Loading; }
  bool IsNeedLock() const override { return false; }
  bool IsCancelable() const override { return false; }

  kiln::Sequence PlayShowDialogAnimation(DialogCallback onShowComplete) override;
  kiln::Sequence PlayCloseDialogAnimation(std::function<void()> onCloseComplete) override;

 protected:
  void OnInitializePoolItem() override;
  void OnReleasePoolItem() override;

 private:
  void DropTrackListeners();

  kiln::AnimationState* state_ = nullptr;  // the skeleton's, taken at each hand-out
  kiln::Subscription showCompleted_;
  kiln::Subscription hideCompleted_;
};

}  // namespace Corvane::Dialogs
