#include "engine/ui/Dropdown.h"

#include <algorithm>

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
  if (IsActiveAndEnabled() && IsInteractable() && !options_.empty()) expanded_ = true;
}

void Dropdown::Select(int index) {
  if (!expanded_) return;
  Hide();
  SetValue(index);
}

void Dropdown::OnPointerClick(PointerEventData&) {
  if (expanded_) Hide();
  else Show();
}

}  // namespace kiln
