#pragma once
// The short celebration after the last word of a level: a skeletal animation plays
// while a compliment, drawn at random from the localized ';'-separated list, fades in
// and out. The dialog counts as open once the compliment has faded in (0.8 s after
// showing) and closes itself, without a close animation, when the skeleton's
// animation completes, so its length is that animation's. It neither locks the
// screen below nor yields to the back key.
#include <functional>
#include <string>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/media/SkeletonGraphic.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RichTextLabel.h"
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class LevelCompleteDialogController : public BaseDialogController {
 public:
  static constexpr const char* kLevelCompleteAnimation = "level_complete";
  // The compliments, separated by ';'.
  static constexpr const char* kDelightPhrasesKey = "Dialog.Final.DelightPhrases";

  // Template data.
  kiln::Ref<kiln::RichTextLabel> complimentText;
  kiln::Ref<kiln::SkeletonGraphic> levelCompleteSkeletonGraphic;

  DialogType GetDialogType() const override { return DialogType::LevelComplete; }
  bool IsNeedLock() const override { return false; }
  bool IsCancelable() const override { return false; }
  kiln::Sequence PlayShowDialogAnimation(DialogCallback onShowComplete) override;
  // Completes at once: the dialog disappears without an animation.
  kiln::Sequence PlayCloseDialogAnimation(std::function<void()> onCloseComplete) override;

  // Bound to the skeleton's animation-complete event: closes the dialog.
  void OnAnimationEnd();

  // One of the ';'-separated pieces of `phrases`, drawn with the engine's random
  // range (the whole text when it has no ';').
  static std::string PickPhrase(const std::string& phrases);

 protected:
  // Clears the skeleton, hides the compliment and picks a new one.
  void OnInitializePoolItem() override;
  // Drops the skeleton's event handlers.
  void OnReleasePoolItem() override;

 private:
  // The skeleton's animation state; null without a skeleton.
  kiln::AnimationState* SkeletonState() const;
  std::string DelightPhrases() const;

  kiln::Subscription animationComplete_;
};

}  // namespace Corvane::Dialogs
