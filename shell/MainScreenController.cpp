/*
 * Remembers the latest panel asked for, replacing any earlier request, and logs it together with
 * the animation choice.
 */
#include "shell/MainScreenController.h"

#include "engine/Log.h"

namespace Corvane::Screens::Main {

void MainScreenController::ShowScreen(Corvane::Screens::MainScreenPanel panel, bool animated) {
  _requestedPanel = panel;
  kiln::Log::Info("[MainScreenController] ShowScreen " + kiln::EnumName(panel) +
                  (animated ? " animated" : " at once"));
}

}  // namespace Corvane::Screens::Main
