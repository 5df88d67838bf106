#pragma once
// Parts the meta game's own templates share: a label filling a band of its parent
// between two anchor corners.
#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"

namespace Corvane::Meta {

inline kiln::RichTextLabel* BandLabel(kiln::RectTransform& parent, const std::string& name, kiln::Vector2 min,
                                      kiln::Vector2 max, float fontSize, kiln::Color color,
                                      kiln::TextAlignment alignment, kiln::FontStyles style) {
  kiln::RectTransform* rect = kiln::CreateUIObject(name, &parent);
  rect->SetAnchorMin(min);
  rect->SetAnchorMax(max);
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
  auto* label = rect->GetGameObject().AddComponent<kiln::RichTextLabel>();
  label->SetAlignment(alignment);
  label->SetFontSize(fontSize);
  label->SetFontStyle(style);
  label->SetColor(color);
  label->raycastTarget = false;
  return label;
}

}  // namespace Corvane::Meta
