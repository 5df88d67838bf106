/*
 * Fills the chapters list and runs the ceremony that unlocks a chapter. The rows need both the
 * dialog's data and a ready list, which can arrive in either order, so InitializeDialog and the
 * list's event both lead to OnListInitialized. Once the dialog is shown, NextChapter mode chains
 * its steps: a delay, the scroll in UnlockChapter, the unlock and coin flight, then closing.
 * InitializeDialog has to set that mode before the dialog is shown, because OnDialogShown reads it
 * once.
 */
#include "meta/chapters/ChaptersDialogController.h"

#include <algorithm>

#include "data/settings/GameSettings.h"
#include "engine/tween/Tweening.h"
#include "meta/MetaSound.h"
#include "shell/effects/collect/CollectItemsVfxManager.h"

namespace Corvane::Dialogs {

namespace {
using Corvane::Audio::AudioActionType;

// The chosen row is centred: its middle at the middle of the viewport.
constexpr float kViewportPivot = 0.5f;
constexpr float kItemPivot = 0.5f;
constexpr float kUnlockDelay = 0.5f;
constexpr float kScrollSeconds = 0.5f;
constexpr float kBeforeFlight = 0.5f;

const Corvane::Models::Data::Settings::Chapters::ChaptersSettings& Settings() {
  return Corvane::Models::Data::Settings::GameSettings::Instance().ChaptersSettings;
}

}  // namespace

void ChaptersDialogController::OnInitializePoolItem() {
  mode_ = Mode::Default;
  activeChapterId_ = 0;
  unlockChapterId_ = -1;
  UpdateViews();
  if (Chapters::ChaptersListAdapter* adapter = chaptersListAdapter.Get())
    listInitialized_ = adapter->Initialized.Add([this] { OnListInitialized(); });
}

void ChaptersDialogController::OnReleasePoolItem() {
  listInitialized_.Reset();
  // A pooled dialog can outlive its release, so the Ref in the callbacks would still find it; a
  // delay or sequence left running could act on its next use.
  if (unlockDelay_.IsActive()) unlockDelay_.Kill(false);
  if (unlockSequence_.IsActive()) unlockSequence_.Kill(false);
}

void ChaptersDialogController::UpdateViews() {
  const bool browsable = mode_ == Mode::Default;
  if (Chapters::ChaptersListAdapter* adapter = chaptersListAdapter.Get()) adapter->SetInteractable(browsable);
  if (kiln::GameObject* close = btnCLose.Get()) close->SetActive(browsable);
}

void ChaptersDialogController::InitializeDialog(Mode mode, int activeChapterId, int unlockChapterId) {
  mode_ = mode;
  activeChapterId_ = activeChapterId;
  unlockChapterId_ = unlockChapterId;
  UpdateViews();
  Chapters::ChaptersListAdapter* adapter = chaptersListAdapter.Get();
  // A list that is already up was filled from the earlier state, so it is filled again; otherwise
  // the event does it later.
  if (adapter && adapter->IsInitialized()) OnListInitialized();
}

void ChaptersDialogController::OnListInitialized() {
  Chapters::ChaptersListAdapter* adapter = chaptersListAdapter.Get();
  if (!adapter) return;
  std::vector<Chapters::ChapterListItemModel> items;
  const auto& settings = Settings();
  for (const auto& chapter : settings.Chapters) {
    // This is the first level after the chapter: with 21 and 20 levels the row reads 1 to 20. In
    // the ceremony the active chapter is the previous one, so the new chapter starts locked.
    const int next = settings.ChapterMaxLevel(chapter.Index);
    items.emplace_back(chapter.Index, next - chapter.LevelsCount, next - 1, chapter.Index > activeChapterId_);
  }
  std::reverse(items.begin(), items.end());
  adapter->SetItems(std::move(items));
  ScrollToChapter(activeChapterId_);
}

int ChaptersDialogController::RowOf(int chapterIndex) const {
  const Chapters::ChaptersListAdapter* adapter = chaptersListAdapter.Get();
  // Undoes the reversal: of 10 rows, chapter 0 is row 9 and chapter 9 is row 0. This needs chapter
  // indexes that run from 0 without gaps.
  return adapter ? static_cast<int>(adapter->Count()) - 1 - chapterIndex : -1;
}

void ChaptersDialogController::ScrollToChapter(int chapterIndex) {
  if (Chapters::ChaptersListAdapter* adapter = chaptersListAdapter.Get())
    adapter->ScrollTo(RowOf(chapterIndex), kViewportPivot, kItemPivot);
}

void ChaptersDialogController::OnDialogShown() {
  // Again now that the list has its size: the rows were placed before the first layout.
  ScrollToChapter(activeChapterId_);
  if (mode_ != Mode::NextChapter) return;
  kiln::Ref<ChaptersDialogController> self = this;
  const int chapter = unlockChapterId_;
  unlockDelay_ = kiln::Tweening::DelayedCall(
      kUnlockDelay,
      [self, chapter] {
        if (ChaptersDialogController* dialog = self.Get()) dialog->UnlockChapter(chapter);
      },
      true);
}

void ChaptersDialogController::UnlockChapter(int chapterIndex) {
  Chapters::ChaptersListAdapter* adapter = chaptersListAdapter.Get();
  // NextChapter mode hides the close button and is not cancelable, so without a list the dialog
  // has to close itself or the player could not leave.
  if (!adapter) {
    CloseDialog();
    return;
  }
  const int row = RowOf(chapterIndex);
  Corvane::Meta::PlaySound(AudioActionType::ChaptersScroll);
  kiln::Ref<ChaptersDialogController> self = this;
  adapter->SmoothScrollTo(row, kScrollSeconds, kViewportPivot, kItemPivot, [self, row, chapterIndex] {
    ChaptersDialogController* dialog = self.Get();
    if (!dialog) return;
    Chapters::ChaptersListAdapter* list = dialog->chaptersListAdapter.Get();
    Chapters::ChapterItemView* view = list ? list->ItemViewAt(row) : nullptr;
    Corvane::Meta::PlaySound(AudioActionType::ChaptersUnlock);
    kiln::Sequence sequence = kiln::Tweening::NewSequence();
    // With no view for the row the unlock is left out, but the gift and the closing still follow.
    if (view) sequence.Append(view->Unlock());
    sequence.AppendInterval(kBeforeFlight);
    const auto* chapter = Settings().Chapter(chapterIndex);
    if (chapter && chapter->CoinsGift > 0) {
      sequence.Append(Corvane::Views::VFX::Common::CollectItems::CollectItemsVfxManager::Instance().Show(
          Corvane::Models::PlayerItem::Coins, kiln::Vector3{}, chapter->CoinsGift,
          Corvane::Views::VFX::VfxType::CollectItems, false, false));
    }
    sequence.OnComplete([self] {
      if (ChaptersDialogController* d = self.Get()) d->CloseDialog();
    });
    dialog->unlockSequence_ = sequence;
  });
}

}  // namespace Corvane::Dialogs
