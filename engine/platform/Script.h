#pragma once
// The input script a headless (or windowed) run plays, one command a line:
//   wait S                      let S seconds of frames pass
//   tap X Y                     press and release at a point
//   drag X1 Y1 X2 Y2 ...        press at the first point, move through the others, release
//   swipe-word WORD             drag across the letter wheel's letters that spell WORD
//   back                        the back key
//   screenshot FILE.png         the screen as it is now, as a PNG
//   dump-ui FILE.json           the active UI tree as JSON
//   quit                        quit the application in order and end the run
// Points are in reference-resolution units, origin at the bottom left (the canvas's
// own coordinates, as dump-ui reports rectangles). Empty lines and lines starting
// with '#' are ignored.
#include <string>
#include <vector>

#include "engine/Math.h"

namespace kiln {

struct ScriptCommand {
  enum class Kind { Wait, Tap, Drag, SwipeWord, Back, Screenshot, DumpUi, Quit };
  Kind kind = Kind::Wait;
  int line = 0;
  float seconds = 0;
  std::vector<Vector2> points;
  std::string argument;  // the word or the file
};

class Script {
 public:
  // The longest wait a line may ask, in seconds: an hour of frames. A longer one is a
  // slip that would keep a headless run going for ever.
  static constexpr float kLongestWait = 3600;
  // False, with "line N: what is wrong" in `error`, at the first bad line.
  static bool Parse(const std::string& text, std::vector<ScriptCommand>& out, std::string& error);
  // Reads and parses a file; errors name the file.
  static bool Load(const std::string& path, std::vector<ScriptCommand>& out, std::string& error);
};

}  // namespace kiln
