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
constexpr size_t kMaxCachedRuns = 1024;

int Clamp(int v, int lo, int hi) { return std::max(lo, std::min(hi, v)); }

std::string CacheKey(const std::string& text, int size, bool bold, bool italic) {
  return std::to_string(size) + (bold ? "b" : "") + (italic ? "i" : "") + "|" + text;
}

// Splits a run into words, each keeping its trailing spaces, so wrapping can break
// after a space and measure what stays on the line.
std::vector<std::string> Words(const std::string& text) {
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
  for (auto& [key, s] : runs_) SDL_FreeSurface(s);
  for (auto& [key, f] : fonts_) TTF_CloseFont(f);
  if (ttfStarted_) TTF_Quit();
}

TTF_Font* TextRenderer::Font(int pixelSize, bool bold, bool italic) {
  pixelSize = Clamp(pixelSize, 1, 512);
  long long key = pixelSize * 4LL + (bold ? 1 : 0) + (italic ? 2 : 0);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  std::error_code ec;
  bool boldFile = bold && std::filesystem::exists(boldPath_, ec);
  TTF_Font* font = TTF_OpenFont((boldFile ? boldPath_ : regularPath_).c_str(), pixelSize);
  if (font) TTF_SetFontStyle(font, (bold && !boldFile ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
  else Log::Warning(std::string("[TextRenderer] font failed to open: ") + TTF_GetError());
  fonts_[key] = font;
  return font;
}

Vector2 TextRenderer::Measure(const std::string& text, int pixelSize, bool bold, bool italic) {
  TTF_Font* font = available_ ? Font(pixelSize, bold, italic) : nullptr;
  if (!font) return {};
  int w = 0, h = 0;
  if (!text.empty()) TTF_SizeUTF8(font, text.c_str(), &w, &h);
  return {static_cast<float>(w), static_cast<float>(TTF_FontLineSkip(font))};
}

SDL_Surface* TextRenderer::Rendered(const std::string& text, int pixelSize, bool bold, bool italic) {
  std::string key = CacheKey(text, pixelSize, bold, italic);
  if (auto it = runs_.find(key); it != runs_.end()) return it->second;
  TTF_Font* font = Font(pixelSize, bold, italic);
  if (!font) return nullptr;
  SDL_Surface* raw = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  SDL_Surface* s = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (raw) SDL_FreeSurface(raw);
  if (runs_.size() >= kMaxCachedRuns) {
    for (auto& [k, old] : runs_) SDL_FreeSurface(old);
    runs_.clear();
  }
  runs_[key] = s;
  return s;
}

void TextRenderer::Blit(PixelBuffer& target, SDL_Surface* s, int x0, int y0, Color color) {
  if (!s) return;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      uint32_t a = row[x] >> 24;
      if (a) target.Blend(x0 + x, y0 + y, color, static_cast<float>(a) / 255.0f);
    }
  }
  SDL_UnlockSurface(s);
}

void TextRenderer::Draw(PixelBuffer& target, const std::vector<TextRun>& runs, const Rect& box, float pixelsPerUnit,
                        TextAlignment alignment, float alpha) {
  if (!available_ || runs.empty() || alpha <= 0) return;
  // Lay the runs out in lines, wrapping at spaces where a line outgrows the box.
  std::vector<std::vector<Piece>> lines(1);
  std::vector<int> widths(1, 0);
  float maxWidth = std::max(1.0f, box.width);
  for (const TextRun& run : runs) {
    if (run.text == "\n") {
      lines.emplace_back();
      widths.push_back(0);
      continue;
    }
    int px = Clamp(static_cast<int>(std::lround(run.size * pixelsPerUnit)), 1, 512);
    for (const std::string& word : Words(run.text)) {
      int w = static_cast<int>(Measure(word, px, run.bold, run.italic).x);
      if (widths.back() > 0 && widths.back() + w > maxWidth) {
        // The trailing space of the line's last word no longer counts.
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
  int total = 0;
  for (auto& line : lines) {
    int h = line.empty() ? emptyLine : 0;
    for (auto& p : line) h = std::max(h, lineSkip(p.look, p.pixelSize));
    heights.push_back(h);
    total += h;
  }
  int column = static_cast<int>(alignment) % 3;  // left, centre, right
  int row = static_cast<int>(alignment) / 3;     // top, middle, bottom
  float y = row == 0 ? box.y : row == 1 ? box.y + (box.height - total) / 2 : box.y + box.height - total;
  for (size_t i = 0; i < lines.size(); ++i) {
    float x = column == 0 ? box.x : column == 1 ? box.x + (box.width - widths[i]) / 2 : box.xMax() - widths[i];
    for (auto& p : lines[i]) {
      Color c = p.look.color;
      c.a *= alpha;
      // Runs of a smaller size sit at the bottom of the line.
      int h = lineSkip(p.look, p.pixelSize);
      Blit(target, Rendered(p.text, p.pixelSize, p.look.bold, p.look.italic), static_cast<int>(std::lround(x)),
           static_cast<int>(std::lround(y + heights[i] - h)), c);
      x += p.width;
    }
    y += heights[i];
  }
}

}  // namespace kiln
