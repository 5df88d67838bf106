#pragma once
// A label's text split into runs of one look, as the label's rich tags say:
// <color=#RRGGBB[AA]> or a colour name, <size=N> (N canvas units, N% or Nem of the
// label's size), <b>, <i> and their closing tags, <br>. Other tags are dropped from
// what is shown; a '<' that opens no tag is shown as written. With rich text off the
// whole text is one run.
#include <string>
#include <vector>

#include "engine/Math.h"

namespace kiln {

struct TextRun {
  std::string text;  // UTF-8; a run of "\n" alone breaks the line
  Color color;
  float size = 0;    // canvas units
  bool bold = false;
  bool italic = false;
  bool operator==(const TextRun&) const = default;
};

class RichTextRuns {
 public:
  static std::vector<TextRun> Parse(const std::string& text, bool richText, Color color, float size, bool bold,
                                    bool italic);
  // "#rgb", "#rrggbb", "#rrggbbaa" or a plain colour name; false for anything else.
  static bool ParseColor(const std::string& value, Color& out);
};

}  // namespace kiln
