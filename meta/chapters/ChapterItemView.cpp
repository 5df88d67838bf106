/*
 * Fills a chapter row from its model and plays the row's unlocking. UpdateView sets the row's full
 * look, locked or open; Unlock then takes a locked row to the open look without a new model.
 * Template parts that are not set are skipped.
 */
#include "meta/chapters/ChapterItemView.h"

#include "engine/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "engine/tween/UiShortcuts.h"
#include "foundation/effects/VfxPool.h"
#include "foundation/effects/VfxType.h"

namespace Corvane::Dialogs::Chapters {

void ChapterItemView::UpdateView(const ChapterListItemModel& model) {
  if (auto* label = chapterIndexText.Get()) label->SetKeyFormat("Chapters.Title", {model.Index + 1});
  if (auto* label = titleText.Get()) label->SetKey("Chapter.Name_" + std::to_string(model.Index));
  if (auto* label = levelText.Get()) label->SetKeyFormat("Chapters.Level", {model.MinLevelIndex, model.MaxLevelIndex});
  if (auto* lock = lockIcon.Get()) {
    // Unlock leaves the lock at alpha 0 and scale 1.5, so both are reset here, or a row filled
    // again would show a locked chapter without its lock.
    lock->alpha = 1;
    lock->GetTransform().SetLocalScale({1, 1, 1});
    lock->GetGameObject().SetActive(model.Locked);
  }
  SetGrayscale(model.Locked);
  if (auto* image = chapterImage.Get(); image && chapterSettings)
    image->SetSprite(chapterSettings->GetChapterResources(model.Index).MainScreenSprite);
}

kiln::Tween ChapterItemView::Unlock() {
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  kiln::CanvasGroup* lock = lockIcon.Get();
  if (lock) sequence.Append(kiln::DoFade(*lock, 0, 0.3f));
  // The tween can outlive the row, so the callbacks hold a Ref and do nothing once it is empty.
  kiln::Ref<ChapterItemView> self = this;
  sequence.AppendCallback([self] {
    ChapterItemView* view = self.Get();
    if (!view) return;
    auto* pool = Corvane::Views::VFX::VfxPool::Instance();
    if (auto* vfx = pool ? pool->GetPoolItem(Corvane::Views::VFX::VfxType::ChapterUnlock, nullptr, true) : nullptr)
      vfx->GetTransform().SetPosition(view->GetTransform().Position());
  });
  if (lock) sequence.Append(kiln::DoScale(lock->GetTransform(), 1.5f, 0.3f));
  // Colours return after the two 0.3-second lock steps, so 0.6 seconds in; without a lock nothing
  // delays them.
  sequence.AppendCallback([self] {
    if (ChapterItemView* view = self.Get()) view->SetGrayscale(false);
  });
  return sequence;
}

void ChapterItemView::SetGrayscale(bool on) {
  for (auto& ref : lockableImages)
    if (auto* image = ref.Get()) image->SetGrayscale(on);
  for (auto& ref : lockableLabels)
    if (auto* label = ref.Get()) label->SetGrayscale(on);
}

}  // namespace Corvane::Dialogs::Chapters
