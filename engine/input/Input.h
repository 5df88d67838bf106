#pragma once
// The device's keys and pointers as the frame sees them. Headless there is no
// device: tests and the window front end feed samples in, and each frame's input
// phase takes what was fed since the previous one, in order. A key pressed in
// frame N reads as down during frame N only, held until released.
//
// Pointer ids: kMouse for the mouse (it hovers without a press); 0, 1, ... for
// touches (a touch enters what it presses and exits on release). The primary
// pointer (the mouse, or touch 0) also drives the mouse-button queries.
#include <vector>

#include "engine/Math.h"

namespace kiln {

enum class KeyCode { None, Escape, Return, Backspace, Space, Tab, LeftArrow, RightArrow, UpArrow, DownArrow };

enum class PointerPhase { Down, Move, Up };

struct PointerSample {
  int pointerId = 0;
  PointerPhase phase = PointerPhase::Move;
  Vector2 position;
};

class Input {
 public:
  static constexpr int kMouse = -1;
  // Whether more than one touch is taken at a time (the front end honours it).
  static inline bool multiTouchEnabled = true;

  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // Button 0 only: the primary pointer.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 MousePosition();
  // Touches pressed now.
  static int TouchCount();

  // Feeding input (tests: simulated pointers and keys; the window: the device).
  static void PressKey(KeyCode key);
  static void ReleaseKey(KeyCode key);
  // A key press and its release one frame later: the back key as the device sends it.
  static void TapKey(KeyCode key);
  static void PointerDown(Vector2 position, int pointerId = 0);
  static void PointerMove(Vector2 position, int pointerId = 0);
  static void PointerUp(Vector2 position, int pointerId = 0);

  // The samples of the current frame, in the order they were fed.
  static const std::vector<PointerSample>& FrameSamples();
  // Takes the fed input into the current frame; runs once per frame whoever calls
  // it first (the input phase, or the event system in that phase).
  static void BeginFrame();
  // Drops everything fed and every held key (a fresh start).
  static void Reset();
};

}  // namespace kiln
