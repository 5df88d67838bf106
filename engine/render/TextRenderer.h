#pragma once
// Draws label text into a pixel buffer with the system's TrueType fonts (DejaVu Sans,
// regular and bold): rich-text runs, word wrap inside the label's box, the nine
// alignments. Fonts and rendered runs are cached per size and style. Without a font
// file it logs one warning and draws no text; everything else still draws.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RichTextRuns.h"
#include "engine/ui/RichTextLabel.h"

struct _TTF_Font;
struct SDL_Surface;

namespace kiln {

class TextRenderer {
 public:
  TextRenderer();
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  bool Available() const { return available_; }
  // `box` in buffer pixels; `pixelsPerUnit` turns the runs' canvas sizes into pixels.
  void Draw(PixelBuffer& target, const std::vector<TextRun>& runs, const Rect& box, float pixelsPerUnit,
            TextAlignment alignment, float alpha);
  // Width and height in pixels of one run of text at a pixel size.
  Vector2 Measure(const std::string& text, int pixelSize, bool bold, bool italic);

 private:
  struct Piece {
    std::string text;
    TextRun look;
    int pixelSize;
    int width;
  };
  _TTF_Font* Font(int pixelSize, bool bold, bool italic);
  SDL_Surface* Rendered(const std::string& text, int pixelSize, bool bold, bool italic);
  void Blit(PixelBuffer& target, SDL_Surface* glyphs, int x, int y, Color color);

  bool available_ = false;
  bool ttfStarted_ = false;
  std::string regularPath_, boldPath_;
  std::map<long long, _TTF_Font*> fonts_;
  std::map<std::string, SDL_Surface*> runs_;
};

}  // namespace kiln
