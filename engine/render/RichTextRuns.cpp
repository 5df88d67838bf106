/*
 * Turns label text into a flat list of runs, each with one finished look. Parse walks the bytes
 * once, gathering plain characters in `current`, and turns them into a run whenever a tag or a
 * newline arrives, before the look changes. Closing colour and size tags restore what their
 * opening tags saved, while closing bold and italic tags return to the label's own style.
 */
#include "engine/render/RichTextRuns.h"

#include <cctype>
#include <cstdlib>
#include <map>

namespace kiln {
namespace {

struct Look {
  Color color;
  float size;
  bool bold, italic;
};

std::string Lower(std::string s) {
  // The cast to unsigned char matters: UTF-8 bytes above 127 may be negative as plain char, which
  // std::tolower does not accept.
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Strips one pair of matching quotes; a lone or mismatched quote stays in the value.
std::string Unquote(std::string v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  return v;
}

}  // namespace

// `out` is written only on success, so a caller's colour survives a value that does not parse.
bool RichTextRuns::ParseColor(const std::string& raw, Color& out) {
  std::string v = Lower(Unquote(raw));
  static const std::map<std::string, Color> names = {
      {"white", {1, 1, 1}},        {"black", {0, 0, 0}},       {"red", {1, 0, 0}},
      {"green", {0, 1, 0}},        {"blue", {0, 0, 1}},        {"yellow", {1, 0.92f, 0.016f}},
      {"orange", {1, 0.5f, 0}},    {"purple", {0.63f, 0.13f, 0.94f}}, {"grey", {0.5f, 0.5f, 0.5f}},
      {"gray", {0.5f, 0.5f, 0.5f}}};
  if (auto it = names.find(v); it != names.end()) {
    out = it->second;
    return true;
  }
  if (v.empty() || v[0] != '#') return false;
  std::string hex = v.substr(1);
  for (char c : hex)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  // Short forms double each digit, so "#f80" reads as "ff8800"; a fourth digit becomes the alpha.
  if (hex.size() == 3 || hex.size() == 4) {
    std::string wide;
    for (char c : hex) wide += std::string(2, c);
    hex = wide;
  }
  if (hex.size() != 6 && hex.size() != 8) return false;
  auto byte = [&](size_t i) { return static_cast<float>(std::strtol(hex.substr(i, 2).c_str(), nullptr, 16)) / 255.0f; };
  out = {byte(0), byte(2), byte(4), hex.size() == 8 ? byte(6) : 1.0f};
  return true;
}

std::vector<TextRun> RichTextRuns::Parse(const std::string& text, bool richText, Color color, float size, bool bold,
                                         bool italic) {
  std::vector<TextRun> runs;
  // Holds a single element, the look in force, overwritten after each tag. Nesting is kept in
  // `colors` and `sizes` instead.
  std::vector<Look> stack{{color, size, bold, italic}};
  std::vector<Color> colors;
  std::vector<float> sizes;
  std::string current;
  // Skips empty text, so adjacent tags add no empty runs.
  auto flush = [&] {
    if (current.empty()) return;
    const Look& l = stack.back();
    runs.push_back({current, l.color, l.size, l.bold, l.italic});
    current.clear();
  };
  auto lineBreak = [&] {
    flush();
    const Look& l = stack.back();
    runs.push_back({"\n", l.color, l.size, l.bold, l.italic});
  };
  // The label's own look, left unchanged as the base for relative sizes and for closing bold and
  // italic.
  Look look = stack.back();
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\n') {
      lineBreak();
      continue;
    }
    // With rich text off no tag is ever found, but a newline still splits the runs above.
    size_t close = richText && c == '<' ? text.find('>', i) : std::string::npos;
    // "a < b" is text: a tag starts with its name and holds no other '<'.
    if (close != std::string::npos && (i + 1 == close || text[i + 1] == ' ' || text.find('<', i + 1) < close))
      close = std::string::npos;
    if (close == std::string::npos) {
      current.push_back(c);
      continue;
    }
    std::string tag = text.substr(i + 1, close - i - 1);
    std::string name = tag, value;
    if (auto eq = tag.find('='); eq != std::string::npos) {
      name = tag.substr(0, eq);
      value = tag.substr(eq + 1);
    }
    name = Lower(name);
    flush();
    Look next = stack.back();
    if (name == "color" || name == "colour") {
      Color parsed;
      if (ParseColor(value, parsed)) {
        colors.push_back(next.color);
        next.color = parsed;
      }
    } else if (name == "/color" || name == "/colour") {
      if (!colors.empty()) {
        next.color = colors.back();
        colors.pop_back();
      }
    } else if (name == "size") {
      std::string v = Lower(Unquote(value));
      float n = std::strtof(v.c_str(), nullptr);
      // Saved even when the value turns out unusable, so the matching closing tag has its own
      // entry to pop.
      sizes.push_back(next.size);
      // Relative to the label, not to an enclosing size tag: 50% in a label of size 40 is 20 at
      // any depth.
      if (v.find('%') != std::string::npos) next.size = look.size * n / 100.0f;
      else if (v.find("em") != std::string::npos) next.size = look.size * n;
      else if (n > 0) next.size = n;
    } else if (name == "/size") {
      if (!sizes.empty()) {
        next.size = sizes.back();
        sizes.pop_back();
      }
    } else if (name == "b") {
      next.bold = true;
    } else if (name == "/b") {
      next.bold = look.bold;
    } else if (name == "i") {
      next.italic = true;
    } else if (name == "/i") {
      next.italic = look.italic;
    } else if (name == "br") {
      lineBreak();
    }
    stack.back() = next;
    // The loop's own increment then steps past the '>'.
    i = close;
  }
  flush();
  return runs;
}

}  // namespace kiln
