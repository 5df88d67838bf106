#pragma once
// A choice among options. A click opens the list (IsExpanded); picking an option
// with Select closes it, sets the value and shows the option in the caption.
// OnValueChanged is raised only when the value changes. Headless, the list is
// state only: no item objects are built.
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
  void Hide() { expanded_ = false; }
  // The player picks an option of the open list.
  void Select(int index);

  void OnPointerClick(PointerEventData&) override;

 private:
  void Set(int v, bool notify);
  std::vector<OptionData> options_;
  int value_ = 0;
  bool expanded_ = false;
};

}  // namespace kiln
