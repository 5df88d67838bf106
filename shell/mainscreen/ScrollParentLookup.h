#pragma once
// The scroll view that takes the drags an element inside a main-screen panel hands
// on: the nearest scroll view among the element's ancestors (its own object left
// out), and only while the main screen is the current screen.
#include "engine/GameObject.h"
#include "engine/ui/ScrollRect.h"

namespace Corvane::Views::MainScreen {

kiln::ScrollRect* FindParentScrollOnMainScreen(const kiln::GameObject& element);

}  // namespace Corvane::Views::MainScreen
