#pragma once
// The chapters: a list of every chapter, newest first.
//
// Default mode: a browsable list, closed by its close button or the back key.
// NextChapter mode: the ceremony of a chapter change, neither draggable nor
// cancelable. It shows the new chapter still locked, scrolls to it half a second
// after the show, unlocks it, flies its coin gift to the counter and closes itself.
// The gift was stored when the chapter was reached; the flight only shows it.
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "meta/chapters/ChaptersListAdapter.h"
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class ChaptersDialogController : public BaseDialogController {
 public:
  enum class Mode { Default = 0, NextChapter = 1 };

  // Template fields.
  kiln::Ref<Chapters::ChaptersListAdapter> chaptersListAdapter;
  kiln::Ref<kiln::GameObject> btnCLose;

  DialogType GetDialogType() const override { return DialogType::Chapters; }
  bool IsCancelable() const override { return mode_ == Mode::Default; }

  // `activeChapterId` is shown as the current chapter (later ones locked);
  // `unlockChapterId` is unlocked in NextChapter mode (-1: none).
  void InitializeDialog(Mode mode, int activeChapterId, int unlockChapterId);
  void UpdateViews();
  // Scrolls at once so that the chapter's row sits in the middle of the list.
  void ScrollToChapter(int chapterIndex);
  // Scrolls to the chapter's row, unlocks it, flies its gift and closes the dialog.
  void UnlockChapter(int chapterIndex);

  Mode CurrentMode() const { return mode_; }
  int ActiveChapterId() const { return activeChapterId_; }
  int UnlockChapterId() const { return unlockChapterId_; }

 protected:
  void OnInitializePoolItem() override;
  void OnReleasePoolItem() override;
  void OnDialogShown() override;

 private:
  void OnListInitialized();
  // The row of a chapter: the list runs newest first.
  int RowOf(int chapterIndex) const;

  Mode mode_ = Mode::Default;
  int activeChapterId_ = 0;
  int unlockChapterId_ = -1;
  kiln::Subscription listInitialized_;
  kiln::Tween unlockDelay_, unlockSequence_;
};

}  // namespace Corvane::Dialogs
