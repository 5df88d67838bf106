/*
 * Stores a label's text and style and derives its plain text, preferred size and character quads
 * from them on request. Setters raise OnMeshDirty after storing the new value, so listeners read
 * the current state. The quads are not refreshed by a setter: they stay as they were until
 * ForceMeshUpdate runs, which raises no event itself and so can be called from a listener.
 */
#include "engine/ui/RichTextLabel.h"

#include <algorithm>

#include "engine/Text.h"
#include "engine/ui/RectTransform.h"

namespace kiln {

void RichTextLabel::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Dirty();
}

void RichTextLabel::SetFontSize(float size) {
  fontSize_ = size;
  Dirty();
}

void RichTextLabel::SetFontStyle(FontStyles style) {
  fontStyle_ = style;
  Dirty();
}

void RichTextLabel::SetAlignment(TextAlignment a) {
  alignment_ = a;
  Dirty();
}

void RichTextLabel::SetMaterial(MaterialPtr m) {
  Graphic::SetMaterial(std::move(m));
  Dirty();
}

void RichTextLabel::SetColorGradientPreset(ColorGradientPtr g) {
  gradient_ = std::move(g);
  Dirty();
}

void RichTextLabel::SetColor(Color c) {
  Graphic::SetColor(c);
  Dirty();
}

std::string RichTextLabel::ParsedText() const {
  if (!richText) return text_;
  std::string out;
  out.reserve(text_.size());
  for (size_t i = 0; i < text_.size(); ++i) {
    if (text_[i] == '<') {
      // A '<' with no '>' after it is kept as text; otherwise everything up to the first '>' is
      // dropped, whether or not it names a known tag.
      size_t close = text_.find('>', i);
      if (close != std::string::npos) {
        i = close;
        continue;
      }
    }
    out.push_back(text_[i]);
  }
  return out;
}

void RichTextLabel::ForceMeshUpdate() {
  characters_.clear();
  float advance = fontSize_ * kAdvance, height = fontSize_ * kGlyphHeight;
  float x = 0;
  if (RectTransform* rt = GetRectTransform()) x = rt->GetRect().x;
  for (auto& ch : Text::Characters(ParsedText())) {
    // Line breaks take no space, so the lines run on from each other. Spaces and tabs advance x
    // without adding a quad, so a quad's index can differ from its character's: at size 10, "a b"
    // gives two quads, starting 0 and 12 from the left edge.
    if (ch == "\n") continue;
    bool visible = !(ch == " " || ch == "\t");
    if (visible) {
      CharacterQuad q;
      q.character = ch;
      q.vertices[0] = {x, 0, 0};
      q.vertices[1] = {x, height, 0};
      q.vertices[2] = {x + advance, height, 0};
      q.vertices[3] = {x + advance, 0, 0};
      q.baseLine = 0;
      characters_.push_back(q);
    }
    x += advance;
  }
}

// Measures the longest line, spaces included: "ab\ncde" at size 36 gives 3 * 36 * 0.6 = 64.8.
float RichTextLabel::PreferredWidth() const {
  size_t longest = 0, current = 0;
  for (auto& ch : Text::Characters(ParsedText())) {
    if (ch == "\n") {
      current = 0;
      continue;
    }
    longest = std::max(longest, ++current);
  }
  return static_cast<float>(longest) * fontSize_ * kAdvance;
}

float RichTextLabel::PreferredHeight() const {
  std::string t = ParsedText();
  if (t.empty()) return 0;
  // A trailing line break counts as one more line, so "a\n" is two lines high.
  return static_cast<float>(1 + std::count(t.begin(), t.end(), '\n')) * fontSize_;
}

}  // namespace kiln
