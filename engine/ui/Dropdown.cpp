/*
 * Keeps a list of options, the chosen index and an open flag, and mirrors the chosen option into
 * the caption. Changes to the options or the value end in RefreshShownValue, which reads
 * options_[value_], so value_ has to stay a valid index while there are options. A click toggles
 * between Show and Hide. Show builds a button row per option, and a row's click runs Select, which
 * closes the list before it sets the value.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace kiln {

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (auto& t : texts) options_.push_back({t, nullptr});
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::Set(int v, bool notify) {
  // With no options the clamp's upper bound would be -1, below its lower one, so 0 is used
  // instead. With 3 options, 7 becomes 2.
  v = options_.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
  if (v == value_) return;
  value_ = v;
  RefreshShownValue();
  if (notify) OnValueChanged.Raise(value_);
}

void Dropdown::RefreshShownValue() {
  const OptionData* o = options_.empty() ? nullptr : &options_[value_];
  if (RichTextLabel* label = captionText.Get()) label->SetText(o ? o->text : "");
  if (Image* image = captionImage.Get()) {
    image->SetSprite(o ? o->image : nullptr);
    image->SetEnabled(o && o->image);
  }
}

void Dropdown::Show() {
  if (!IsActiveAndEnabled() || !IsInteractable() || options_.empty() || expanded_) return;
  expanded_ = true;
  BuildItems();
}

void Dropdown::Hide() {
  expanded_ = false;
  ClearItems();
}

void Dropdown::BuildItems() {
  RectTransform* list = itemList.Get();
  if (!list) return;
  // With 3 options and a height of 80 the height delta is 240, and the rows sit at 0, -80 and
  // -160.
  list->SetSizeDelta({list->SizeDelta().x, itemHeight * static_cast<float>(options_.size())});
  for (size_t i = 0; i < options_.size(); ++i) {
    RectTransform* row = CreateUIObject("Item" + std::to_string(i), list);
    row->SetAnchorMin({0, 1});
    row->SetAnchorMax({1, 1});
    row->SetPivot({0.5f, 1});
    row->SetSizeDelta({0, itemHeight});
    row->SetAnchoredPosition({0, -itemHeight * static_cast<float>(i)});
    auto* background = row->GetGameObject().AddComponent<Image>();
    background->SetColor(static_cast<int>(i) == value_ ? selectedItemColor : itemColor);
    auto* button = row->GetGameObject().AddComponent<Button>();
    const int index = static_cast<int>(i);
    itemClicks_.push_back(button->OnClick.Add([this, index] { Select(index); }));
    RectTransform* text = CreateStretchedUIObject("Text", row);
    auto* label = text->GetGameObject().AddComponent<RichTextLabel>();
    // Leaves the pointer hit to the row's background, which carries the button.
    label->raycastTarget = false;
    label->SetAlignment(TextAlignment::Center);
    label->SetFontSize(itemFontSize);
    label->SetColor(itemTextColor);
    label->SetText(options_[i].text);
  }
  list->GetGameObject().SetActive(true);
}

void Dropdown::ClearItems() {
  itemClicks_.clear();
  RectTransform* list = itemList.Get();
  if (!list) return;
  std::vector<GameObject*> rows;
  // Rows are gathered before any is destroyed, so the loop never indexes a child list that is
  // changing.
  for (int i = 0; i < list->ChildCount(); ++i) rows.push_back(&list->GetChild(i)->GetGameObject());
  for (GameObject* row : rows) Destroy(row);
  list->GetGameObject().SetActive(false);
}

void Dropdown::Select(int index) {
  if (!expanded_) return;
  // Closing first means that OnValueChanged handlers find the list already closed.
  Hide();
  SetValue(index);
}

void Dropdown::OnPointerClick(PointerEventData&) {
  if (expanded_) Hide();
  else Show();
}

}  // namespace kiln
