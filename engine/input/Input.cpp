/*
 * Buffers fed keys and pointer samples and turns them into one fixed view of the input per frame.
 * Feeding calls write to the pending containers, BeginFrame moves those into the current ones, and
 * the queries read only the current ones, so nothing fed mid-frame shows before the next
 * BeginFrame. The state is shared by the whole process and is reached through a check for a new
 * engine, except by Reset.
 */
#include "engine/input/Input.h"

#include <set>

#include "engine/Engine.h"

namespace kiln {
namespace {

struct InputState {
  Subscription hook;  // the current engine's input phase; inactive once that engine is gone
  long long frame = -1;
  std::set<KeyCode> pendingDown, pendingUp, tapped, releaseNext;
  std::set<KeyCode> down, up, held;
  std::vector<PointerSample> pending, samples;
  bool buttonDown = false, buttonUp = false, button = false;
  Vector2 mouse;
  std::set<int> touches;
};

InputState& S() {
  static InputState state;
  return state;
}

// Leaves the hook in place, so Reset keeps the running engine's input phase. Frame -1 lets
// BeginFrame run again within the same engine frame.
void Clear(InputState& s) {
  s.frame = -1;
  s.pendingDown.clear();
  s.pendingUp.clear();
  s.tapped.clear();
  s.releaseNext.clear();
  s.down.clear();
  s.up.clear();
  s.held.clear();
  s.pending.clear();
  s.samples.clear();
  s.buttonDown = s.buttonUp = s.button = false;
  s.mouse = {};
  s.touches.clear();
}

// A new engine starts with no input: what an earlier run fed or held is dropped.
InputState& Hooked() {
  auto& s = S();
  // Checked on each access. Without the Clear, held keys and the old frame number would carry over
  // to the next engine, and an equal number would make BeginFrame return early.
  if (Engine::HasCurrent() && !s.hook.Active()) {
    Clear(s);
    s.hook = Engine::Current().AddPhaseHook(FramePhase::Input, [] { Input::BeginFrame(); });
  }
  return s;
}

bool IsPrimary(int id) { return id == Input::kMouse || id == 0; }

}  // namespace

void Input::BeginFrame() {
  auto& s = Hooked();
  long long frame = Engine::HasCurrent() ? Engine::Current().frameCount : s.frame + 1;
  // A second call in the same engine frame must stop here, or it would replace the frame's keys
  // and samples with whatever was fed since.
  if (frame == s.frame) return;
  s.frame = frame;
  s.down = std::move(s.pendingDown);
  s.up = std::move(s.pendingUp);
  // Earlier taps are released before the new ones take their place: a tap taken in at frame 5 is
  // down in 5 and up in 6.
  s.up.insert(s.releaseNext.begin(), s.releaseNext.end());
  s.releaseNext = std::move(s.tapped);
  s.pendingDown.clear();
  s.pendingUp.clear();
  s.tapped.clear();
  // Presses go in before releases come out, so a key pressed and released between two frames
  // reports both edges but is not held.
  for (KeyCode k : s.down) s.held.insert(k);
  for (KeyCode k : s.up) s.held.erase(k);

  s.samples = std::move(s.pending);
  s.pending.clear();
  s.buttonDown = s.buttonUp = false;
  for (auto& p : s.samples) {
    if (p.pointerId >= 0) {
      if (p.phase == PointerPhase::Down) s.touches.insert(p.pointerId);
      if (p.phase == PointerPhase::Up) s.touches.erase(p.pointerId);
    }
    if (!IsPrimary(p.pointerId)) continue;
    s.mouse = p.position;
    // The edges add up over the samples while button follows the latest: Down then Up in one frame
    // sets both edges and leaves button false.
    if (p.phase == PointerPhase::Down) s.buttonDown = s.button = true;
    if (p.phase == PointerPhase::Up) {
      s.buttonUp = true;
      s.button = false;
    }
  }
}

void Input::Reset() { Clear(S()); }

bool Input::GetKeyDown(KeyCode key) { return Hooked().down.count(key) != 0; }
bool Input::GetKey(KeyCode key) { return Hooked().held.count(key) != 0; }
bool Input::GetKeyUp(KeyCode key) { return Hooked().up.count(key) != 0; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && Hooked().buttonDown; }
bool Input::GetMouseButton(int button) { return button == 0 && Hooked().button; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && Hooked().buttonUp; }
Vector2 Input::MousePosition() { return Hooked().mouse; }
int Input::TouchCount() { return static_cast<int>(Hooked().touches.size()); }

void Input::PressKey(KeyCode key) { Hooked().pendingDown.insert(key); }
void Input::ReleaseKey(KeyCode key) { Hooked().pendingUp.insert(key); }
void Input::TapKey(KeyCode key) {
  auto& s = Hooked();
  s.pendingDown.insert(key);
  s.tapped.insert(key);
}

void Input::PointerDown(Vector2 position, int pointerId) {
  Hooked().pending.push_back({pointerId, PointerPhase::Down, position});
}
void Input::PointerMove(Vector2 position, int pointerId) {
  Hooked().pending.push_back({pointerId, PointerPhase::Move, position});
}
void Input::PointerUp(Vector2 position, int pointerId) {
  Hooked().pending.push_back({pointerId, PointerPhase::Up, position});
}

const std::vector<PointerSample>& Input::FrameSamples() { return Hooked().samples; }

}  // namespace kiln
