#pragma once
// The game's window (SDL2): portrait, resizable, showing the software renderer's
// picture. It turns the device's input into the engine's: the mouse into pointer
// kMouse (hovering without a press), touches into pointers 0, 1, ... , Escape (and
// the platform's back key) into the back key. Its size is the engine's screen.
// Losing focus pauses the application and regaining it resumes; closing the window
// is reported through Closed(), and the owner quits in order.
#include <map>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/render/PixelBuffer.h"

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
  // Shows the picture, stretched to the window.
  void Present(const PixelBuffer& picture);
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  Vector2 ToScreen(float x, float y) const;
  int TouchId(long long finger, bool release);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureW_ = 0, textureH_ = 0;
  int width_ = 0, height_ = 0;
  bool closed_ = false, focused_ = true, mouseDown_ = false, videoStarted_ = false;
  std::map<long long, int> touches_;
};

}  // namespace kiln
