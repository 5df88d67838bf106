/*
 * Wraps an SDL window and turns its events into engine input. Open must succeed before the window
 * is used; it creates the window and renderer and sets the screen's size. PumpEvents drains the
 * event queue once a frame, passing pointers and keys to Input, size changes to Screen and focus
 * changes to the engine. Closing and redrawing are only noted as flags, which the frame loop reads
 * afterwards.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/input/Input.h"

namespace kiln {

// Releases in the reverse order of creation. Each check allows for an Open that stopped partway,
// which leaves its cleanup to this destructor.
Window::~Window() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::Open(const std::string& title, Vector2 reference, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display: ") + SDL_GetError();
    return false;
  }
  videoStarted_ = true;
  // Written as a negated test so that a NaN side falls back too.
  if (!(reference.x > 0 && reference.y > 0)) reference = {1080, 1920};
  // The reference resolution, scaled down to fit nine tenths of the display.
  SDL_Rect usable{0, 0, 1280, 1024};
  // If the display's bounds cannot be read, the preset 1280 x 1024 serves as the estimate.
  SDL_GetDisplayUsableBounds(0, &usable);
  // For 1080 x 1920 on a usable area of 1920 x 1080 the height decides: 972 / 1920 is about 0.506,
  // giving a window roughly 546 x 972. The 1.0 means it is never enlarged.
  float fit = std::min({1.0f, usable.w * 0.9f / reference.x, usable.h * 0.9f / reference.y});
  width_ = std::max(120, static_cast<int>(reference.x * fit));
  height_ = std::max(200, static_cast<int>(reference.y * fit));
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_, height_,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  if (!window_) {
    error = std::string("the window cannot open: ") + SDL_GetError();
    return false;
  }
  // Vertical sync makes presenting wait for the display. The software fallback does not ask for
  // it, and then the frame loop's own sleep does the pacing.
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    error = std::string("no renderer for the window: ") + SDL_GetError();
    return false;
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    Log::Info(std::string("[Window] drawing with SDL's ") + (info.name ? info.name : "?") + " renderer" +
              (software_ ? " (software)" : ""));
  }
  float ddpi = 0;
  // An unknown density is stored as 0.
  if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) != 0) ddpi = 0;
  Screen::Set(width_, height_, ddpi);
  return true;
}

// SDL counts y down from the top, the engine up from the bottom: in a window 1000 high, y = 200
// becomes 800.
Vector2 Window::ToScreen(float x, float y) const { return {x, static_cast<float>(height_) - y}; }

// Keeps a finger's id fixed while it is down. With fingers on 0 and 1, lifting the first frees 0
// for the next touch while the other stays 1. On release the id is read before the entry goes, so
// the final event still carries it.
int Window::TouchId(long long finger, bool release) {
  auto it = touches_.find(finger);
  int id = 0;
  if (it != touches_.end()) {
    id = it->second;
  } else {
    // The lowest id no finger holds, as a device numbers its touches.
    while (std::any_of(touches_.begin(), touches_.end(), [&](auto& t) { return t.second == id; })) ++id;
    touches_[finger] = id;
  }
  if (release) touches_.erase(finger);
  return id;
}

void Window::PumpEvents(Engine& engine) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e, engine);
}

void Window::Handle(const SDL_Event& e, Engine& engine) {
  switch (e.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        // At least 1, so that nothing dividing by the screen's size meets a zero.
        width_ = std::max(1, e.window.data1);
        height_ = std::max(1, e.window.data2);
        Screen::Set(width_, height_, Screen::Dpi());
        redraw_ = true;
      } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                 e.window.event == SDL_WINDOWEVENT_RESTORED) {
        redraw_ = true;
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && focused_) {
        focused_ = false;
        engine.SetApplicationPaused(true);
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !focused_) {
        focused_ = true;
        engine.SetApplicationPaused(false);
      } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
        closed_ = true;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      // Touches arrive on their own as finger events; their mouse copies are dropped.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = true;
      Input::PointerDown(ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), Input::kMouse);
      break;
    case SDL_MOUSEBUTTONUP:
      // A release counts only if its press was taken here, so Input does not get a mouse up
      // without a down.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
      mouseDown_ = false;
      Input::PointerUp(ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), Input::kMouse);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      Input::PointerMove(ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), Input::kMouse);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives finger positions as fractions of the window, so they are scaled to pixels before
      // the flip.
      Vector2 p = ToScreen(e.tfinger.x * static_cast<float>(width_), e.tfinger.y * static_cast<float>(height_));
      int id = TouchId(static_cast<long long>(e.tfinger.fingerId), e.type == SDL_FINGERUP);
      if (e.type == SDL_FINGERDOWN) Input::PointerDown(p, id);
      else if (e.type == SDL_FINGERMOTION) Input::PointerMove(p, id);
      else Input::PointerUp(p, id);
      break;
    }
    case SDL_KEYDOWN:
      // Holding the key down sends repeats, which are dropped so that one press means one step
      // back. The Android back key is treated as Escape.
      if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
        Input::TapKey(KeyCode::Escape);
      break;
    default:
      break;
  }
}

void Window::Present() {
  if (renderer_) SDL_RenderPresent(renderer_);
}

// Reading the flag clears it, so each request forces one redraw; a caller that takes it must act
// on it.
bool Window::TakeRedrawRequest() {
  bool asked = redraw_;
  redraw_ = false;
  return asked;
}

}  // namespace kiln
