#pragma once
// A choice among options. A click opens the list (IsExpanded); picking an option
// with Select closes it, sets the value and shows the option in the caption.
// OnValueChanged is raised only when the value changes. With an `itemList`
// rectangle, opening builds one row per option under it (a button with the option's
// text, `itemHeight` high, from the top down; the chosen one marked) and shows it, and
// closing removes the rows and hides it; without one the list is state only.
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Selectable.h"

namespace kiln {

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    SpritePtr image;
  };

  Ref<RichTextLabel> captionText;
  Ref<Image> captionImage;
  // The list's container, inactive while closed; its rows' look.
  Ref<RectTransform> itemList;
  float itemHeight = 80;
  Color itemColor{1, 1, 1, 1};
  Color selectedItemColor{0.85f, 0.85f, 0.85f, 1};
  Color itemTextColor{0, 0, 0, 1};
  float itemFontSize = 40;
  Event<int> OnValueChanged;

  const std::vector<OptionData>& Options() const { return options_; }
  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<OptionData>& options);
  void ClearOptions();

  int Value() const { return value_; }
  // Kept within the options (0 when there are none).
  void SetValue(int v) { Set(v, true); }
  void SetValueWithoutNotify(int v) { Set(v, false); }
  void RefreshShownValue();

  bool IsExpanded() const { return expanded_; }
  void Show();
  void Hide();
  // The player picks an option of the open list.
  void Select(int index);

  void OnPointerClick(PointerEventData&) override;

 private:
  void Set(int v, bool notify);
  void BuildItems();
  void ClearItems();
  std::vector<OptionData> options_;
  std::vector<Subscription> itemClicks_;
  int value_ = 0;
  bool expanded_ = false;
};

}  // namespace kiln
