#pragma once
// The game's window (SDL2): portrait, resizable, drawn through SDL's 2D renderer
// (its accelerated back end where the machine has one, else the software one). It turns the device's input into the engine's: the mouse into pointer
// kMouse (hovering without a press), touches into pointers 0, 1, ... , Escape (and
// the platform's back key) into the back key. Its size is the engine's screen.
// Losing focus pauses the application and regaining it resumes; closing the window
// is reported through Closed(), and the owner quits in order.
#include <map>
#include <memory>
#include <string>

#include "engine/Math.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace kiln {

class Engine;

class Window {
 public:
  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Opens a window of the reference resolution scaled to fit the display. False,
  // with the reason, when there is no display.
  bool Open(const std::string& title, Vector2 referenceResolution, std::string& error);
  bool IsOpen() const { return window_ != nullptr; }
  // Feeds every waiting device event to the engine's input.
  void PumpEvents(Engine& engine);
  // Translates one event (the pump calls this; tests feed events through it).
  void Handle(const SDL_Event& event, Engine& engine);
  bool Closed() const { return closed_; }
  // What the frame is drawn through; null until the window is open.
  SDL_Renderer* Renderer() const { return renderer_; }
  // Whether the renderer is SDL's software one.
  bool Software() const { return software_; }
  // Shows what was drawn since the last call.
  void Present();
  // True once after the system asked for the picture again (the window was shown,
  // uncovered or resized), so the next frame is drawn even if nothing changed.
  bool TakeRedrawRequest();
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  Vector2 ToScreen(float x, float y) const;
  int TouchId(long long finger, bool release);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  int width_ = 0, height_ = 0;
  bool software_ = false, redraw_ = true;
  bool closed_ = false, focused_ = true, mouseDown_ = false, videoStarted_ = false;
  std::map<long long, int> touches_;
};

}  // namespace kiln
