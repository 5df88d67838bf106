/*
 * Hands out one process-wide screen helper and rescales it on request. The helper and an engine
 * subscription sit together in a function-local static. The subscription shows whether the helper
 * still belongs to the running engine: once it is inactive and an engine is current, the next call
 * builds a new helper.
 */
#include "foundation/SafeArea.h"

#include "engine/Engine.h"
#include "engine/Screen.h"
#include "foundation/AndroidScreenHelper.h"

namespace SafeAreaHelper::Runtime {
namespace {

struct Shared {
  kiln::Subscription run;  // active while the engine the insets were read in lives
  std::unique_ptr<ScreenHelpers::IScreenHelper> helper;
};

Shared& S() {
  static Shared s;
  return s;
}

// A 540 wide space on a 1080 pixel screen gives 0.5.
float Ratio(float size, int screen) { return screen > 0 ? size / static_cast<float>(screen) : 1.0f; }

}  // namespace

std::unique_ptr<ScreenHelpers::IScreenHelper> SafeArea::CreateScreenHelper() {
  return std::make_unique<ScreenHelpers::AndroidScreenHelper>();
}

ScreenHelpers::IScreenHelper& SafeArea::ScreenHelper() {
  auto& s = S();
  // With no current engine an existing helper is kept, whatever the state of the subscription.
  bool newRun = kiln::Engine::HasCurrent() && !s.run.Active();
  if (!s.helper || newRun) {
    // The assignment destroys the previous helper, so a reference obtained in an earlier run must
    // not be used after this.
    s.helper = CreateScreenHelper();
    // The hook does no work; it is registered only so that its Active state can mark the run.
    if (kiln::Engine::HasCurrent()) s.run = kiln::Engine::Current().AddPhaseHook(kiln::FramePhase::Render, [] {});
  }
  return *s.helper;
}

ScreenHelpers::IScreenHelper& SafeArea::GetHelperInPoints(float width, float height) {
  auto& helper = ScreenHelper();
  helper.ChangeRatio(Ratio(width, kiln::Screen::Width()), Ratio(height, kiln::Screen::Height()));
  return helper;
}

}  // namespace SafeAreaHelper::Runtime
