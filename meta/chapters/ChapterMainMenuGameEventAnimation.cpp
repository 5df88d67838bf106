/*
 * Builds the timeline of a chapter change: open the chapters dialog, play the base animation if it
 * has one, wait, move the widget on, wait again. The dialog and the widget are touched from
 * callbacks as the timeline plays, not while it is built. The event record is shared with those
 * callbacks, so it lives as long as they do.
 */
#include "meta/chapters/ChapterMainMenuGameEventAnimation.h"

#include "engine/tween/Tweening.h"
#include "meta/chapters/ChaptersDialogController.h"
#include "meta/mainmenu/ChapterMainMenuGameEvent.h"
#include "shell/dialogs/DialogsManager.h"

namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations {

namespace {
constexpr float kBeforeWidget = 1.0f;
constexpr float kAfterWidget = 3.0f;
}  // namespace

kiln::Tween ChapterMainMenuGameEventAnimation::StartAnimation(std::function<void(bool)> continueAnimationSequence) {
  auto record = std::dynamic_pointer_cast<const ChapterMainMenuGameEvent>(gameEvent_);
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  // A record of another type yields an empty sequence, so no dialog opens.
  if (!record) return sequence;
  sequence.AppendCallback([record] {
    if (auto* dialog = Corvane::Dialogs::DialogsManager::Instance()->ShowChaptersDialog())
      dialog->InitializeDialog(Corvane::Dialogs::ChaptersDialogController::Mode::NextChapter,
                               record->PreviouslyChapterId, record->ChapterId);
  });
  kiln::Tween base = BaseMainMenuGameEventAnimation::StartAnimation(continueAnimationSequence);
  if (base.IsActive()) sequence.Append(base);
  // Counted from the end of the base animation when that gives an active tween.
  sequence.AppendInterval(kBeforeWidget);
  kiln::Ref<BaseMainMenuGameEventView> view = view_;
  sequence.AppendCallback([view, record] {
    if (BaseMainMenuGameEventView* widget = view.Get()) widget->UpdateViewState(*record);
  });
  sequence.AppendInterval(kAfterWidget);
  return sequence;
}

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations
