/*
 * Sets up one run of the game and drives its frame loop. Run loads the script if one is asked for,
 * then either opens a window with its renderer and sound or sizes a virtual screen for a headless
 * run. Each pass settles the time step, pumps window events, lets the script feed its input, ticks
 * the engine and draws if there is a window. Input has to come before the tick so that the same
 * frame sees it. The two static functions read the live canvases, so their answers can change
 * while the loop runs.
 */
#include "engine/platform/FrontEnd.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/platform/AudioOutput.h"
#include "engine/platform/FrameTimes.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/platform/UrlHandler.h"
#include "engine/platform/Window.h"
#include "engine/render/PngFile.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace kiln {
namespace {

constexpr float kRealFrame = 1.0f / 60.0f;
constexpr float kLongestFrame = 0.1f;  // a stall never turns into one huge step

// The first root canvas in order wins, provided its scaler is enabled and scales with the screen
// size. Null when there is none, and both functions below have their own fallback for that.
CanvasScaler* ScreenScaler() {
  for (Canvas* c : UiRenderer::RootCanvasesInOrder())
    if (auto* s = c->GetComponent<CanvasScaler>();
        s && s->Enabled() && s->uiScaleMode == CanvasScaler::ScaleMode::ScaleWithScreenSize)
      return s;
  return nullptr;
}

}  // namespace

Vector2 FrontEnd::ReferenceResolution() {
  // A scaler with a zero or negative side is passed over, so callers get a size they can divide
  // by.
  if (CanvasScaler* s = ScreenScaler(); s && s->referenceResolution.x > 0 && s->referenceResolution.y > 0)
    return s->referenceResolution;
  return {1080, 1920};
}

float FrontEnd::ReferenceScale() {
  if (CanvasScaler* s = ScreenScaler()) return s->ComputeScaleFactor();
  // Without a scaler only the width counts: a screen 540 pixels wide gives 540 / 1080 = 0.5.
  return static_cast<float>(Screen::Width()) / ReferenceResolution().x;
}

int FrontEnd::Run(Engine& engine) {
  std::unique_ptr<ScriptRunner> script;
  // Screenshots are drawn on the software back end at the screen's size, with or
  // without a window; their textures are kept from one screenshot to the next.
  SoftwareCanvas shotCanvas;
  std::unique_ptr<UiRenderer> shotRenderer;
  if (!options_.script.empty()) {
    std::vector<ScriptCommand> commands;
    std::string error;
    if (!Script::Load(options_.script, commands, error)) {
      std::fprintf(stderr, "runeleaf: script %s\n", error.c_str());
      return kBadArguments;
    }
    ScriptRunner::Host host;
    host.screenshot = [&](const std::string& path, std::string& why) {
      // The renderer is built on the canvas's own renderer, so it is dropped before the canvas is
      // resized and made again afterwards. At an unchanged size both are reused.
      if (shotCanvas.Width() != Screen::Width() || shotCanvas.Height() != Screen::Height() || !shotRenderer) {
        shotRenderer.reset();
        if (!shotCanvas.Resize(Screen::Width(), Screen::Height())) {
          why = "no picture to draw into";
          return false;
        }
        shotRenderer = std::make_unique<UiRenderer>(shotCanvas.Renderer());
      }
      // Render skips a frame that has not changed, so the picture is invalidated first to force a
      // full drawing.
      shotRenderer->Invalidate();
      shotRenderer->Render();
      return PngFile::Save(shotCanvas.Picture(), path, why);
    };
    // The scale is worked out at each call, so points still land correctly after the screen or the
    // scaler changes.
    host.toScreen = [](Vector2 p) {
      float s = ReferenceScale();
      return Vector2{p.x * s, p.y * s};
    };
    // The callbacks refer to locals of this function, so the runner must not be used once Run has
    // returned.
    script = std::make_unique<ScriptRunner>(std::move(commands), std::move(host));
  }

  // Declared before windowRenderer so that it is destroyed after it; that renderer draws through
  // the window's.
  std::unique_ptr<Window> window;
  std::unique_ptr<UiRenderer> windowRenderer;
  FrameTimes frameTimes;
  const auto started = std::chrono::steady_clock::now();
  // Sound only with a window: headless runs stay silent, the sources record their plays.
  std::unique_ptr<AudioOutput> audio;
  // Headless there is no device to ask for a size, so the screen takes the reference resolution,
  // with a density of 0.
  if (options_.headless) {
    Vector2 ref = ReferenceResolution();
    Screen::Set(static_cast<int>(ref.x), static_cast<int>(ref.y), 0);
  } else {
    window = std::make_unique<Window>();
    std::string error;
    if (!window->Open("Runeleaf: Crosswords", ReferenceResolution(), error)) {
      std::fprintf(stderr, "runeleaf: %s; run with --headless where there is no display\n", error.c_str());
      return kNoDisplay;
    }
    // With a window, links the game opens go to the desktop's browser or mail program.
    UrlHandler::SetOpener(UrlHandler::OpenOnDesktop);
    windowRenderer = std::make_unique<UiRenderer>(window->Renderer());
    audio = std::make_unique<AudioOutput>();
    if (!audio->Open(error)) {
      Log::Info("[FrontEnd] " + error + ": the game runs without sound");
      audio.reset();
    }
  }

  // A negative limit means no limit. A limit of 0 ends the loop before its first frame.
  double kLimit = options_.runSeconds;
  if (kLimit < 0 && options_.headless && !script) kLimit = kDefaultHeadlessSeconds;
  double elapsed = 0;
  auto last = std::chrono::steady_clock::now();
  while (!engine.QuitRequested()) {
    // The small tolerance keeps a rounding error in the summed steps from costing an extra frame.
    // With steps of 0.25 and a limit of 1, the loop stops after four frames.
    if (kLimit >= 0 && elapsed >= kLimit - 1e-9) break;
    float dt = options_.fixedDt;
    if (dt <= 0) {
      auto now = std::chrono::steady_clock::now();
      float real = std::chrono::duration<float>(now - last).count();
      // Frames are paced to 60 a second (a window with vertical sync is already).
      if (real < kRealFrame) {
        std::this_thread::sleep_for(std::chrono::duration<float>(kRealFrame - real));
        now = std::chrono::steady_clock::now();
        real = std::chrono::duration<float>(now - last).count();
      }
      // Taken after the sleep, so the time slept counts towards this frame and not the next.
      last = now;
      // After a stall of half a second the game advances only 0.1 s. The run limit adds up these
      // steps, so it measures game time and not the clock.
      dt = std::min(real, kLongestFrame);
    }
    auto workStart = std::chrono::steady_clock::now();
    if (window) {
      window->PumpEvents(engine);
      if (window->Closed()) break;
    }
    // The script may finish inside this call, and the loop then ends without another tick.
    if (script) {
      script->BeforeFrame(dt);
      if (script->Finished()) break;
    }
    engine.Tick(dt);
    elapsed += dt;
    if (options_.headless) {
      // Headless, the screen follows the UI's reference resolution, so that script
      // coordinates are screen pixels.
      Vector2 ref = ReferenceResolution();
      if (static_cast<int>(ref.x) != Screen::Width() || static_cast<int>(ref.y) != Screen::Height())
        Screen::Set(static_cast<int>(ref.x), static_cast<int>(ref.y), 0);
    }
    if (audio) audio->Update();
    if (window) {
      if (window->TakeRedrawRequest()) windowRenderer->Invalidate();
      // An unchanged frame is not drawn again: the window keeps showing the last one.
      bool drawn = windowRenderer->Render();
      if (drawn) window->Present();
      if (options_.frameTimes) {
        auto end = std::chrono::steady_clock::now();
        frameTimes.Add(std::chrono::duration<double>(end - workStart).count(), drawn,
                       std::chrono::duration<double>(end - started).count());
      }
    }
  }
  int code = kOk;
  // A failed script also counts as finished, so the loop has already stopped on it; only the exit
  // code tells the two endings apart.
  if (script && script->Failed()) {
    std::fprintf(stderr, "runeleaf: script %s %s\n", options_.script.c_str(), script->Error().c_str());
    code = kScriptFailed;
  }
  if (!engine.QuitRequested()) engine.Quit();
  Log::Info("[FrontEnd] run ended after " + std::to_string(engine.frameCount) + " frames");
  return code;
}

}  // namespace kiln
