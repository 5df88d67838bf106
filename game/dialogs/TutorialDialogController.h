#pragma once
// The level's tutorial message: a character with a speech bubble. The character
// fades in ("from_fade_middle"), then alternates "idle" and "idle_blink" until the
// dialog closes; the bubble grows from 200 x 50 to 420 x 240 as it opens. A tap
// anywhere closes it.
//
// The opening completes once, whichever comes first: the base dialog's own timer or
// the end of the character's fade-in.
#include <string>

#include "engine/Event.h"
#include "engine/Object.h"
#include "shell/dialogs/BaseDialogController.h"

namespace kiln {
class Button;
class RectTransform;
class RichTextLabel;
class SkeletonGraphic;
class TrackEntry;
}  // namespace kiln

namespace Corvane::Dialogs {

class TutorialDialogController : public BaseDialogController {
 public:
  static constexpr const char* ShowAnimation = "from_fade_middle";
  static constexpr const char* kIdleAnimation = "idle";
  static constexpr const char* kIdle2Animation = "idle_blink";
  static constexpr float kBubbleGrowSeconds = 0.1f;

  // Scene values.
  kiln::Ref<kiln::SkeletonGraphic> backgroundSkeletonGraphic;
  kiln::Ref<kiln::RichTextLabel> tutorialText;
  kiln::Ref<kiln::RectTransform> bubbleRect;
  kiln::Ref<kiln::Button> closeArea;

  DialogType GetDialogType() const override { return DialogType::Tutorial; }

  // The already localized text the bubble shows.
  void InitializeDialog(const std::string& tutorialText);
  const std::string& Text() const { return text_; }

  kiln::Sequence PlayShowDialogAnimation(DialogCallback onShowComplete) override;
  kiln::Sequence PlayCloseDialogAnimation(std::function<void()> onCloseComplete) override;

 protected:
  void Awake() override;
  void OnShowDialog() override;
  void OnDialogCloseStart() override;
  void OnInitializePoolItem() override;
  void OnReleasePoolItem() override;

 private:
  void UnlockAnim(kiln::TrackEntry& entry);
  void SwitchIdleAnimation(kiln::TrackEntry& entry);
  void PlayOnce(const char* animation);
  // Runs the opening's completion if it has not run yet, and forgets it.
  void CompleteShow();

  std::string text_;
  DialogCallback showComplete_;
  kiln::Subscription unlock_;
  kiln::Subscription idle_;
  kiln::Subscription tap_;
};

}  // namespace Corvane::Dialogs
