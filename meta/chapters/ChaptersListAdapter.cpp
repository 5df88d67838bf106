/*
 * Fills a scroll list with one row per chapter and moves it to a chosen row. SetItems throws the
 * old rows away, sizes the content for the new data and places each row by its index, with no
 * layout component involved. ScrollTo and SmoothScrollTo both get their target from
 * NormalizedPositionOf, which reads the content height that SetItems wrote, so the items must be
 * set before a scroll is asked for.
 */
#include "meta/chapters/ChaptersListAdapter.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"

namespace Corvane::Dialogs::Chapters {

void ChaptersListAdapter::Start() {
  initialized_ = true;
  Initialized.Raise();
}

void ChaptersListAdapter::SetItems(std::vector<ChapterListItemModel> items) {
  for (auto& ref : rows_)
    if (ChapterItemView* row = ref.Get()) kiln::Destroy(&row->GetGameObject());
  rows_.clear();
  data_ = std::move(items);
  kiln::RectTransform* parent = content.Get();
  if (!parent || !itemTemplate) return;
  const float step = rowHeight + spacing;
  // With the default fields a step is 300 + 24 = 324, so ten rows give a content height of 3240.
  // The width is kept.
  parent->SetSizeDelta({parent->SizeDelta().x, step * static_cast<float>(data_.size())});
  for (size_t i = 0; i < data_.size(); ++i) {
    kiln::GameObject* object = kiln::Instantiate(*itemTemplate, parent, true);
    auto* rect = object ? object->GetComponent<kiln::RectTransform>() : nullptr;
    auto* view = object ? object->GetComponentInChildren<ChapterItemView>(true) : nullptr;
    if (!rect || !view) continue;
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, rowHeight});
    // Half the spacing goes above the first row and half below the last: row 0 starts at -12, row
    // 1 at -336.
    rect->SetAnchoredPosition({0, -step * static_cast<float>(i) - spacing / 2});
    view->UpdateView(data_[i]);
    rows_.emplace_back(view);
  }
}

void ChaptersListAdapter::SetInteractable(bool interactable) {
  if (kiln::ScrollRect* scroll = scrollRect.Get()) {
    scroll->vertical = interactable;
    scroll->SetEnabled(interactable);
  }
}

float ChaptersListAdapter::NormalizedPositionOf(int row, float viewportPivot, float itemPivot) const {
  kiln::ScrollRect* scroll = scrollRect.Get();
  kiln::RectTransform* view = scroll ? (scroll->viewport.Get() ? scroll->viewport.Get()
                                                               : scroll->GetGameObject().GetComponent<kiln::RectTransform>())
                                     : nullptr;
  kiln::RectTransform* parent = content.Get();
  if (!view || !parent) return 1;
  const float viewHeight = view->GetRect().height;
  const float contentHeight = parent->SizeDelta().y;
  const float range = contentHeight - viewHeight;
  // Content that fits the viewport cannot scroll; leaving here also avoids a division by zero
  // below.
  if (range <= 0) return 1;
  const float step = rowHeight + spacing;
  // Distance from the content's top to the row's chosen point, then to the viewport's top.
  const float point = step * static_cast<float>(row) + spacing / 2 + rowHeight * (1 - itemPivot);
  // Ten default rows in a viewport 1000 high, row 5 and both pivots 0.5: the point is 1620 + 12 +
  // 150 = 1782, scrolled is 1782 - 500 = 1282 of a range of 2240, and the result is about 0.43.
  // The clamp keeps the first and last rows from pulling the list past its ends; 1 is the top, 0
  // the bottom.
  const float scrolled = std::clamp(point - viewHeight * (1 - viewportPivot), 0.0f, range);
  return 1 - scrolled / range;
}

void ChaptersListAdapter::ScrollTo(int row, float viewportPivot, float itemPivot) {
  if (kiln::ScrollRect* scroll = scrollRect.Get()) {
    scroll->StopMovement();
    scroll->SetVerticalNormalizedPosition(NormalizedPositionOf(row, viewportPivot, itemPivot));
  }
}

kiln::Tween ChaptersListAdapter::SmoothScrollTo(int row, float duration, float viewportPivot, float itemPivot,
                                                std::function<void()> onDone) {
  kiln::ScrollRect* scroll = scrollRect.Get();
  if (!scroll) {
    // Without a scroll rect there is nothing to animate, but a caller waiting for the end is still
    // answered, at once.
    if (onDone) onDone();
    return {};
  }
  scroll->StopMovement();
  // The tween's callbacks test this reference on each step instead of holding the bare pointer.
  kiln::Ref<kiln::ScrollRect> target = scroll;
  kiln::Tween tween = kiln::Tweening::To<float>(
      [target] { return target ? target->VerticalNormalizedPosition() : 0.0f; },
      [target](float v) {
        if (target) target->SetVerticalNormalizedPosition(v);
      },
      NormalizedPositionOf(row, viewportPivot, itemPivot), duration);
  tween.OnComplete([onDone] {
    if (onDone) onDone();
  });
  return tween;
}

ChapterItemView* ChaptersListAdapter::ItemViewAt(int row) const {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return nullptr;
  return rows_[row].Get();
}

}  // namespace Corvane::Dialogs::Chapters
