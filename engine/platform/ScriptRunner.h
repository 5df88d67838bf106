#pragma once
// Plays a parsed script against the running engine, one step before each frame:
// it feeds that frame's input (one pointer sample a frame, so every letter a drag
// crosses sees the pointer), waits, or does the command's work at once (screenshot,
// dump-ui). The first command that cannot be carried out stops the script with its
// line number.
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Script.h"

namespace kiln {

class ScriptRunner {
 public:
  struct Host {
    // Writes the screen as it is now; false with a reason.
    std::function<bool(const std::string& path, std::string& error)> screenshot;
    // Reference-resolution point to screen pixels.
    std::function<Vector2(Vector2)> toScreen;
  };
  // Longest pointer step between two samples of a drag, in screen pixels.
  static constexpr float kDragStep = 20;

  ScriptRunner(std::vector<ScriptCommand> commands, Host host);

  // Runs what belongs before the next frame of `dt` seconds.
  void BeforeFrame(float dt);
  bool Finished() const { return finished_; }
  bool Failed() const { return !error_.empty(); }
  bool QuitAsked() const { return quit_; }
  const std::string& Error() const { return error_; }

 private:
  // Starts the command; true when it is done without taking a frame.
  bool Begin(const ScriptCommand& c);
  void Fail(const ScriptCommand& c, const std::string& what);
  void PlanDrag(const std::vector<Vector2>& screenPoints);

  std::vector<ScriptCommand> commands_;
  Host host_;
  size_t next_ = 0;
  bool busy_ = false;
  float waitLeft_ = 0;
  struct Sample {
    int phase;  // 0 down, 1 move, 2 up, 3 nothing (a frame passes)
    Vector2 at;
  };
  std::vector<Sample> samples_;
  size_t sample_ = 0;
  bool finished_ = false, quit_ = false;
  std::string error_;
};

}  // namespace kiln
