#pragma once
// A text label: the text with its rich tags kept as written ("<color=#fff>5</color>"),
// colour, size, font style, alignment, font material and colour gradient. No glyphs
// are rendered headless; ForceMeshUpdate lays the visible characters out on one
// line of fixed-advance quads so that code which reshapes the text mesh (bending it
// along a curve) has vertices to work on, and tests can read them back.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"

namespace kiln {

enum class FontStyles : int { Normal = 0, Bold = 1, Italic = 2, Underline = 4, LowerCase = 8, UpperCase = 16,
                              SmallCaps = 32, Strikethrough = 64 };
constexpr FontStyles operator|(FontStyles a, FontStyles b) {
  return static_cast<FontStyles>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasStyle(FontStyles value, FontStyles flag) {
  return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
}

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// Four corner colours of a label's gradient, a shared preset asset.
struct ColorGradient {
  std::string name;
  Color topLeft = Color::White(), topRight = Color::White(), bottomLeft = Color::White(),
        bottomRight = Color::White();
};
using ColorGradientPtr = std::shared_ptr<ColorGradient>;

// One visible character of the laid-out text: its quad, bottom-left, top-left,
// top-right and bottom-right, in the label's local space, and its baseline.
struct CharacterQuad {
  std::string character;  // UTF-8
  bool isVisible = true;
  Vector3 vertices[4];
  float baseLine = 0;
};

class RichTextLabel : public Graphic, public ILayoutElement {
 public:
  // Advance and glyph height per unit of font size in the headless layout.
  static constexpr float kAdvance = 0.6f;
  static constexpr float kGlyphHeight = 0.7f;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size);
  FontStyles FontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyles style);
  TextAlignment Alignment() const { return alignment_; }
  void SetAlignment(TextAlignment a);
  bool richText = true;

  // The font material is the label's material.
  const MaterialPtr& FontMaterial() const { return GetMaterial(); }
  void SetFontMaterial(MaterialPtr m) { SetMaterial(std::move(m)); }
  void SetMaterial(MaterialPtr m) override;
  const ColorGradientPtr& ColorGradientPreset() const { return gradient_; }
  void SetColorGradientPreset(ColorGradientPtr g);
  void SetColor(Color c) override;

  // The text without its tags (tags are kept when `richText` is off).
  std::string ParsedText() const;

  // Lays out the characters again (see above) into TextInfo().
  void ForceMeshUpdate();
  const std::vector<CharacterQuad>& TextInfo() const { return characters_; }
  std::vector<CharacterQuad>& MutableTextInfo() { return characters_; }
  // Hands changed vertices back for drawing; counts the hand-overs.
  void UpdateVertexData() { ++vertexUpdates_; }
  int VertexUpdates() const { return vertexUpdates_; }

  // Raised after a change of text, size, style, alignment, colour, material or
  // gradient: whatever reshapes the mesh listens here to reshape it again.
  Event<> OnMeshDirty;

  float PreferredWidth() const override;
  float PreferredHeight() const override;

 private:
  void Dirty() { OnMeshDirty.Raise(); }
  std::string text_;
  float fontSize_ = 36;
  FontStyles fontStyle_ = FontStyles::Normal;
  TextAlignment alignment_ = TextAlignment::TopLeft;
  ColorGradientPtr gradient_;
  std::vector<CharacterQuad> characters_;
  int vertexUpdates_ = 0;
};

}  // namespace kiln
