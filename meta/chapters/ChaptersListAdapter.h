#pragma once
// The chapters list: a vertical scroll list of chapter rows made from the item
// template inside the content, laid out top down at a fixed row height. It reports
// Initialized once it has started; rows are rebuilt on every SetItems.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "meta/chapters/ChapterItemView.h"
#include "meta/chapters/ChapterListItemModel.h"

namespace Corvane::Dialogs::Chapters {

class ChaptersListAdapter : public kiln::Component {
 public:
  // Template fields.
  kiln::Ref<kiln::ScrollRect> scrollRect;
  kiln::Ref<kiln::RectTransform> content;
  kiln::Prefab* itemTemplate = nullptr;
  float rowHeight = 300;
  float spacing = 24;

  kiln::Event<> Initialized;

  bool IsInitialized() const { return initialized_; }
  // Replaces all rows.
  void SetItems(std::vector<ChapterListItemModel> items);
  // Drag and scroll on or off.
  void SetInteractable(bool interactable);
  // Places the row so that `itemPivot` of its height sits at `viewportPivot` of the
  // viewport, at once or over `duration` seconds (then calls `onDone`).
  void ScrollTo(int row, float viewportPivot, float itemPivot);
  kiln::Tween SmoothScrollTo(int row, float duration, float viewportPivot, float itemPivot, std::function<void()> onDone);
  // The row's view, or null when there is no such row.
  ChapterItemView* ItemViewAt(int row) const;

  const std::vector<ChapterListItemModel>& Data() const { return data_; }
  size_t Count() const { return data_.size(); }

 protected:
  void Start() override;

 private:
  // The vertical normalized position that places the row as asked.
  float NormalizedPositionOf(int row, float viewportPivot, float itemPivot) const;

  std::vector<ChapterListItemModel> data_;
  std::vector<kiln::Ref<ChapterItemView>> rows_;
  bool initialized_ = false;
};

}  // namespace Corvane::Dialogs::Chapters
