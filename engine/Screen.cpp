/*
 * Keeps one process-wide set of display values that the static getters read and the setters
 * replace.
 */
#include "engine/Screen.h"

namespace kiln {
namespace {

struct ScreenState {
  int width = 1080;
  int height = 1920;
  float dpi = 0;
  Rect safeArea{0, 0, 1080, 1920};
  const DisplayCutoutProvider* cutout = nullptr;
};

// Built on first use, so static initialisers in other files can already call it.
ScreenState& State() {
  static ScreenState state;
  return state;
}

}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
float Screen::Dpi() { return State().dpi; }
Rect Screen::SafeArea() { return State().safeArea; }

void Screen::Set(int width, int height, float dpi) {
  auto& s = State();
  s.width = width;
  s.height = height;
  s.dpi = dpi;
  // Overwrites an earlier SetSafeArea, so insets must be set after the size; the cut-out provider
  // stays bound.
  s.safeArea = Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
}

void Screen::SetSafeArea(const Rect& area) { State().safeArea = area; }

const DisplayCutoutProvider* Screen::CutoutProvider() { return State().cutout; }
void Screen::SetCutoutProvider(const DisplayCutoutProvider* provider) { State().cutout = provider; }

}  // namespace kiln
