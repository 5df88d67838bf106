/*
 * Turns styled runs into one surface in three passes: Render splits them into words and fills
 * lines, then finds each line's height and the block's size, then draws word by word. Measuring
 * and drawing take their fonts from the same cache, so the widths used for wrapping belong to the
 * fonts that are drawn. When the regular font file is missing or the library does not start,
 * Measure gives zeros and Render gives null.
 */
#include "engine/render/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/Log.h"

namespace kiln {
namespace {

constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";

int Clamp(int v, int lo, int hi) { return std::max(lo, std::min(hi, v)); }

// Splits a run into words, each keeping its trailing spaces, so wrapping can break
// after a space and measure what stays on the line.
std::vector<std::string> Words(const std::string& text) {
  // Every byte lands in exactly one word: "to  be" gives "to  " and "be", and a leading space
  // becomes a word of its own.
  std::vector<std::string> out;
  std::string w;
  for (size_t i = 0; i < text.size(); ++i) {
    w.push_back(text[i]);
    if (text[i] == ' ' && (i + 1 == text.size() || text[i + 1] != ' ')) {
      out.push_back(w);
      w.clear();
    }
  }
  if (!w.empty()) out.push_back(w);
  return out;
}

}  // namespace

TextRenderer::TextRenderer() {
  regularPath_ = std::string(kFontDir) + "DejaVuSans.ttf";
  boldPath_ = std::string(kFontDir) + "DejaVuSans-Bold.ttf";
  std::error_code ec;
  // Only the regular file is required; Font can do without the bold one.
  if (!std::filesystem::exists(regularPath_, ec)) {
    Log::Warning("[TextRenderer] no font at " + regularPath_ + " (package fonts-dejavu-core): texts are not drawn");
    return;
  }
  if (TTF_Init() != 0) {
    Log::Warning(std::string("[TextRenderer] the font library did not start: ") + TTF_GetError());
    return;
  }
  ttfStarted_ = true;
  available_ = true;
}

TextRenderer::~TextRenderer() {
  // Fonts must be closed while the library is still running, so this comes before TTF_Quit.
  for (auto& [key, f] : fonts_) TTF_CloseFont(f);
  if (ttfStarted_) TTF_Quit();
}

// The cache owns the returned font, so callers must not close it. Null when it could not be
// opened.
TTF_Font* TextRenderer::Font(int pixelSize, bool bold, bool italic) {
  pixelSize = Clamp(pixelSize, 1, 512);
  // Multiplying by four leaves the two low bits for the style: 20 pixels, bold and italic, is 83.
  long long key = pixelSize * 4LL + (bold ? 1 : 0) + (italic ? 2 : 0);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  std::error_code ec;
  bool boldFile = bold && std::filesystem::exists(boldPath_, ec);
  TTF_Font* font = TTF_OpenFont((boldFile ? boldPath_ : regularPath_).c_str(), pixelSize);
  // Bold is synthesised only when its own file is missing; italic is always a style applied to the
  // upright font.
  if (font) TTF_SetFontStyle(font, (bold && !boldFile ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
  else Log::Warning(std::string("[TextRenderer] font failed to open: ") + TTF_GetError());
  // A failure is stored as null too, so the same size and style is neither retried nor logged
  // again.
  fonts_[key] = font;
  return font;
}

// The height is the font's line skip, whatever the text, so an empty string measures zero wide but
// still one line tall.
Vector2 TextRenderer::Measure(const std::string& text, int pixelSize, bool bold, bool italic) {
  TTF_Font* font = available_ ? Font(pixelSize, bold, italic) : nullptr;
  if (!font) return {};
  int w = 0, h = 0;
  if (!text.empty()) TTF_SizeUTF8(font, text.c_str(), &w, &h);
  return {static_cast<float>(w), static_cast<float>(TTF_FontLineSkip(font))};
}

SDL_Surface* TextRenderer::Render(const std::vector<TextRun>& runs, float maxWidthPixels, float pixelsPerUnit,
                                  TextAlignment alignment, bool white) {
  if (!available_ || runs.empty()) return nullptr;
  // Lay the runs out in lines, wrapping at spaces where a line outgrows the box.
  std::vector<std::vector<Piece>> lines(1);
  // Runs parallel to `lines`: each entry is the sum of the widths of that line's pieces.
  std::vector<int> widths(1, 0);
  float maxWidth = std::max(1.0f, maxWidthPixels);
  for (const TextRun& run : runs) {
    if (run.text == "\n") {
      lines.emplace_back();
      widths.push_back(0);
      continue;
    }
    // The same range as in Font, so the size kept in the piece is the size really drawn.
    int px = Clamp(static_cast<int>(std::lround(run.size * pixelsPerUnit)), 1, 512);
    for (const std::string& word : Words(run.text)) {
      int w = static_cast<int>(Measure(word, px, run.bold, run.italic).x);
      // A trailing space counts: with 100 pixels allowed and 70 used, a word of 35 wraps. The
      // first word of a line is never moved, so an overlong one leaves no empty line before it and
      // widens the block instead.
      if (widths.back() > 0 && widths.back() + w > maxWidth) {
        lines.emplace_back();
        widths.push_back(0);
      }
      lines.back().push_back({word, run, px, w});
      widths.back() += w;
    }
  }
  // Each line is as tall as its tallest run; an empty line as tall as the label's text.
  auto lineSkip = [&](const TextRun& look, int px) { return static_cast<int>(Measure("", px, look.bold, look.italic).y); };
  int emptyLine = lineSkip(runs[0], Clamp(static_cast<int>(std::lround(runs[0].size * pixelsPerUnit)), 1, 512));
  std::vector<int> heights;
  int total = 0, widest = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    int h = lines[i].empty() ? emptyLine : 0;
    for (auto& p : lines[i]) h = std::max(h, lineSkip(p.look, p.pixelSize));
    heights.push_back(h);
    total += h;
    widest = std::max(widest, widths[i]);
  }
  // Text made only of line breaks has height but no width, and ends here.
  if (widest <= 0 || total <= 0) return nullptr;
  SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, widest, total, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!block) return nullptr;
  SDL_FillRect(block, nullptr, 0);
  int column = static_cast<int>(alignment) % 3;  // left, centre, right
  int y = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    // With the widest line at 200 pixels, a line of 120 starts at 40 when centred and at 80 when
    // aligned right.
    int x = column == 0 ? 0 : column == 1 ? (widest - widths[i]) / 2 : widest - widths[i];
    for (auto& p : lines[i]) {
      TTF_Font* font = Font(p.pixelSize, p.look.bold, p.look.italic);
      Color c = white ? Color::White() : p.look.color;
      auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
      SDL_Surface* glyphs =
          font ? TTF_RenderUTF8_Blended(font, p.text.c_str(), SDL_Color{byte(c.r), byte(c.g), byte(c.b), byte(c.a)})
               : nullptr;
      if (glyphs) {
        // Runs of a smaller size sit at the bottom of the line. Pieces do not
        // overlap, so each is copied as it is, alpha and all.
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
        SDL_Rect at{x, y + heights[i] - lineSkip(p.look, p.pixelSize), glyphs->w, glyphs->h};
        SDL_BlitSurface(glyphs, nullptr, block, &at);
        SDL_FreeSurface(glyphs);
      }
      // Advances by the measured width even when no glyphs were made, so later words keep their
      // places.
      x += p.width;
    }
    y += heights[i];
  }
  return block;
}

}  // namespace kiln
