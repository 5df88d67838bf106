/*
 * Checks that SDL events reach the engine as clicks, pauses, keys and touches, and that a real
 * window opens, draws and closes. The first test starts its own X server, points SDL at it through
 * environment variables and feeds the window a mouse press and release. The others need no
 * display: they pass hand-made events straight to a window that was never opened. Input takes
 * effect in a frame, so the tests run one after handling an event before they look at the result.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/Screen.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/UiFixture.h"

// POSIX leaves this declaration to the program; the spawned server is given the same environment
// through it.
extern char** environ;

namespace {

// A virtual X display of our own for the test, where Xvfb is installed; the test is
// skipped where it is not.
class XvfbDisplay {
 public:
  // Looks for a free display number, starting from one that depends on the process id so that
  // tests running side by side seldom collide. Process 1234 starts at 90 + 34 = 124. A number
  // whose socket or lock file exists is passed over, and pid_ stays 0 if no server could be
  // started.
  XvfbDisplay() {
    const char* xvfb = "/usr/bin/Xvfb";
    if (!std::filesystem::exists(xvfb)) return;
    for (int n = 90 + getpid() % 50; n < 200 && pid_ == 0; ++n) {
      std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
      if (std::filesystem::exists(socket) || std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock")) continue;
      display_ = ":" + std::to_string(n);
      const char* argv[] = {xvfb, display_.c_str(), "-screen", "0", "720x1280x24", "-nolisten", "tcp", nullptr};
      // A failed spawn leaves the id unspecified, so it is set back to 0, the value that means no
      // server.
      if (posix_spawn(&pid_, xvfb, nullptr, nullptr, const_cast<char**>(argv), environ) != 0) pid_ = 0;
      // The server needs a moment before clients can connect. Its socket is polled every 50 ms,
      // for at most 5 s in all.
      for (int i = 0; i < 100 && pid_ && !std::filesystem::exists(socket); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      // Stop clears pid_, which lets the outer loop go on to the next number.
      if (pid_ && !std::filesystem::exists(socket)) Stop();
    }
  }
  ~XvfbDisplay() { Stop(); }
  bool Running() const { return pid_ != 0; }
  const std::string& Name() const { return display_; }

 private:
  // Waiting after the signal collects the ended process, so no zombie is left. Clearing pid_ makes
  // a second call do nothing.
  void Stop() {
    if (!pid_) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }
  pid_t pid_ = 0;
  std::string display_;
};

class WindowTest : public ui_testing::UiTest {};

SDL_Event MouseButton(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = 0;
  e.button.x = x;
  e.button.y = y;
  return e;
}

TEST_F(WindowTest, OpensOnADisplayTakesAClickAndCloses) {
  XvfbDisplay display;
  if (!display.Running()) GTEST_SKIP() << "Xvfb is not installed";
  // These must be set before Open, because SDL reads them when it picks its drivers.
  setenv("DISPLAY", display.Name().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  // The plain software path: no GL driver is loaded into the test process.
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  {
    // The inner scope destroys the window while the X server still runs and the variables still
    // hold.
    kiln::Window window;
    std::string error;
    ASSERT_TRUE(window.Open("test", {1080, 1920}, error)) << error;
    // Portrait, fitted to the display, and the screen follows the window.
    EXPECT_LT(window.Width(), window.Height());
    EXPECT_LE(window.Height(), 1280);
    EXPECT_EQ(kiln::Screen::Width(), window.Width());
    EXPECT_EQ(kiln::Screen::Height(), window.Height());
    canvas->FitToScreen();
    int w = window.Width(), h = window.Height();
    // The button sits in the lower quarter of the screen; device y runs downwards.
    MakeImage("Button", {w / 2.0f, h / 4.0f}, {100, 60});
    window.PumpEvents(engine);
    // Three quarters down from the top is the same height as a quarter up from the bottom: with
    // 1280 pixels, 960 down is 320 up.
    SDL_Event down = MouseButton(SDL_MOUSEBUTTONDOWN, w / 2, h * 3 / 4);
    SDL_Event up = MouseButton(SDL_MOUSEBUTTONUP, w / 2, h * 3 / 4);
    window.Handle(down, engine);
    Frames(1);
    window.Handle(up, engine);
    Frames(1);
    EXPECT_NE(std::find(events.calls.begin(), events.calls.end(), "Button:click"), events.calls.end());

    ASSERT_NE(window.Renderer(), nullptr);
    kiln::UiRenderer renderer(window.Renderer());
    EXPECT_TRUE(renderer.Render());
    window.Present();
    EXPECT_FALSE(renderer.Render());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Goes through SDL's own queue, so this also covers PumpEvents passing on what it finds there.
    SDL_PushEvent(&quit);
    window.PumpEvents(engine);
    EXPECT_TRUE(window.Closed());
  }
  for (const char* name : {"SDL_VIDEODRIVER", "SDL_RENDER_DRIVER", "SDL_FRAMEBUFFER_ACCELERATION", "DISPLAY"})
    unsetenv(name);
}

TEST_F(WindowTest, FocusLossPausesTheApplicationAndItsReturnResumes) {
  kiln::Window window;  // not opened: events are translated all the same
  std::vector<bool> pauses;
  auto token = engine.OnApplicationPause.Add([&](bool p) { pauses.push_back(p); });
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  window.Handle(e, engine);
  window.Handle(e, engine);  // a repeated loss is one pause
  e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  window.Handle(e, engine);
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST_F(WindowTest, EscapeIsTheBackKeyAndTouchesArePointersFromZero) {
  kiln::Window window;
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  window.Handle(key, engine);
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  // A large id on purpose: the first finger must still come out as pointer 0.
  finger.tfinger.fingerId = 4711;
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.25f;
  window.Handle(finger, engine);
  Frames(1);
  EXPECT_TRUE(kiln::Input::GetKeyDown(kiln::KeyCode::Escape));
  ASSERT_EQ(kiln::Input::FrameSamples().size(), 1u);
  EXPECT_EQ(kiln::Input::FrameSamples()[0].pointerId, 0);
  EXPECT_EQ(kiln::Input::TouchCount(), 1);
}

}  // namespace
