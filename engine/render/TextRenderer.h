#pragma once
// Lays label text out and renders it into one picture with the system's TrueType
// fonts (DejaVu Sans, regular and bold): rich-text runs, word wrap inside the
// label's width, lines aligned left, centred or right. Fonts are kept per size and
// style. Without a font file it logs one warning and renders no text; everything
// else still draws.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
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
  // The runs laid out in lines no wider than `maxWidth` pixels (a word longer than
  // that gets a line of its own), as an ARGB picture as large as the text; the caller
  // frees it. `pixelsPerUnit` turns the runs' canvas sizes into pixels. With `white`
  // the glyphs are white and opaque, for a caller that tints them with the runs' one
  // colour; else each run has its colour. Null when there is nothing to show.
  SDL_Surface* Render(const std::vector<TextRun>& runs, float maxWidth, float pixelsPerUnit, TextAlignment alignment,
                      bool white);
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

  bool available_ = false;
  bool ttfStarted_ = false;
  std::string regularPath_, boldPath_;
  std::map<long long, _TTF_Font*> fonts_;
};

}  // namespace kiln
