#pragma once
// The frame loop the game executable runs: with a window (input from the device,
// the picture shown every frame) or headless (no display needed), on the real clock
// or with a fixed step, optionally driven by a script. The run ends when the window
// closes, the script ends or says quit, the run time is over, or the application
// quits; the application's quit step then runs once (Engine::Quit).
#include <string>

#include "engine/Math.h"
#include "engine/platform/FrontEndOptions.h"

namespace kiln {

class Engine;

class FrontEnd {
 public:
  enum ExitCode { kOk = 0, kScriptFailed = 1, kBadArguments = 2, kNoDisplay = 3 };
  // Headless without a script or a run time, the loop runs this long.
  static constexpr double kDefaultHeadlessSeconds = 3;

  explicit FrontEnd(FrontEndOptions options) : options_(std::move(options)) {}
  // Runs until the end; the exit code for the process. Problems are printed to stderr.
  int Run(Engine& engine);

  // The reference resolution of the first root canvas scaled to the screen (1080 x
  // 1920 until one exists), and that canvas's scale from reference units to screen pixels.
  static Vector2 ReferenceResolution();
  static float ReferenceScale();

 private:
  FrontEndOptions options_;
};

}  // namespace kiln
