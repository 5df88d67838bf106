/*
 * Plays commands as a small state machine that is stepped once before each frame. Begin either
 * finishes a command on the spot or leaves work behind, as seconds in waitLeft_ or pointer samples
 * in samples_. BeforeFrame then uses up that work one frame at a time while busy_ is set. Finished
 * and Failed are what the frame loop reads after each step.
 */
#include "engine/platform/ScriptRunner.h"

#include <cmath>
#include <fstream>

#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/input/Input.h"
#include "engine/platform/UiTreeDump.h"
#include "engine/platform/WordSpelling.h"

namespace kiln {
namespace {

// How much of a word a failing swipe-word quotes.
constexpr size_t kQuotedWord = 64;

}  // namespace

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, Host host)
    : commands_(std::move(commands)), host_(std::move(host)) {
  // Without a converter, points are taken as screen pixels. The screenshot callback may stay empty
  // and is checked where it is used.
  if (!host_.toScreen) host_.toScreen = [](Vector2 p) { return p; };
}

void ScriptRunner::Fail(const ScriptCommand& c, const std::string& what) {
  error_ = "line " + std::to_string(c.line) + ": " + what;
  finished_ = true;
}

// Needs at least one point. Two points 50 pixels apart give ceil(50 / 20) = 3 moves, so with press
// and release the drag takes five frames. Equal points still get one move.
void ScriptRunner::PlanDrag(const std::vector<Vector2>& pts) {
  samples_.clear();
  sample_ = 0;
  samples_.push_back({0, pts.front()});
  for (size_t i = 1; i < pts.size(); ++i) {
    float d = Vector2::Distance(pts[i - 1], pts[i]);
    int steps = std::max(1, static_cast<int>(std::ceil(d / kDragStep)));
    for (int s = 1; s <= steps; ++s) {
      float t = static_cast<float>(s) / static_cast<float>(steps);
      samples_.push_back({1, {math::Lerp(pts[i - 1].x, pts[i].x, t), math::Lerp(pts[i - 1].y, pts[i].y, t)}});
    }
  }
  samples_.push_back({2, pts.back()});
}

bool ScriptRunner::Begin(const ScriptCommand& c) {
  using K = ScriptCommand::Kind;
  switch (c.kind) {
    case K::Wait:
      samples_.clear();
      waitLeft_ = c.seconds;
      return c.seconds <= 0;
    case K::Tap: {
      Vector2 p = host_.toScreen(c.points.front());
      // Press and release are separate samples, so the engine ticks once with the pointer down.
      samples_ = {{0, p}, {2, p}};
      sample_ = 0;
      return false;
    }
    case K::Drag: {
      std::vector<Vector2> pts;
      for (auto& p : c.points) pts.push_back(host_.toScreen(p));
      PlanDrag(pts);
      return false;
    }
    case K::SwipeWord: {
      WordPath path = WordSpelling::PathFor(c.argument);
      if (path.points.empty()) {
        Fail(c, "swipe-word " + Text::Excerpt(c.argument, kQuotedWord) + ": " + path.error);
        return true;
      }
      // The path is used without toScreen, so its points must already be in screen pixels.
      PlanDrag(path.points);
      return false;
    }
    case K::Back:
      Input::TapKey(KeyCode::Escape);
      // The key is sent at once; the empty sample lets a frame pass before the next command
      // starts.
      samples_ = {{3, {}}};
      sample_ = 0;
      return false;
    case K::Screenshot: {
      // This reason stands when the host gave no screenshot callback.
      std::string why = "no renderer";
      if (!host_.screenshot || !host_.screenshot(c.argument, why)) Fail(c, "screenshot " + c.argument + ": " + why);
      else Log::Info("[Script] screenshot written to " + c.argument);
      return true;
    }
    case K::DumpUi: {
      std::ofstream out(c.argument, std::ios::binary | std::ios::trunc);
      if (out) {
        out << UiTreeDump::Dump().dump(2) << "\n";
        out.close();  // a write that fails only when flushed fails the command too
      }
      // A file that could not be opened also ends up here, since the failed open sets the same
      // flag.
      if (out.fail()) Fail(c, "dump-ui " + c.argument + ": the file cannot be written");
      else Log::Info("[Script] UI tree written to " + c.argument);
      return true;
    }
    case K::Quit:
      quit_ = true;
      finished_ = true;
      return true;
  }
  return true;
}

// Commands that need no frame run one after another within a single call, until one needs a frame
// or the script ends. A wait counts the coming frame at once: 0.1 s at steps of 0.04 s lets three
// frames pass.
void ScriptRunner::BeforeFrame(float dt) {
  while (!finished_) {
    if (!busy_) {
      if (next_ >= commands_.size()) {
        finished_ = true;
        return;
      }
      const ScriptCommand& c = commands_[next_++];
      if (Begin(c)) continue;
      busy_ = true;
    }
    // A command under way: a wait lets this frame pass, a pointer feeds one sample.
    if (waitLeft_ > 0) {
      waitLeft_ -= dt;
      // The tolerance keeps a remainder left by rounding from costing one more frame.
      if (waitLeft_ <= 1e-6f) {
        waitLeft_ = 0;
        busy_ = false;
      }
      return;
    }
    if (sample_ < samples_.size()) {
      const Sample& s = samples_[sample_++];
      if (s.phase == 0) Input::PointerDown(s.at);
      else if (s.phase == 1) Input::PointerMove(s.at);
      else if (s.phase == 2) Input::PointerUp(s.at);
      // The next command starts at the next call, so the last sample still gets its tick before
      // finished_ can be set.
      if (sample_ >= samples_.size()) busy_ = false;
      return;
    }
    busy_ = false;
  }
}

}  // namespace kiln
