#pragma once
// How an overlay and its target are layered: the overlay over the screen, the target
// lifted above the dimmed background while shown, or the overlay's parts moved into
// the target's own transform.
#include "engine/EnumNames.h"

namespace Corvane::Tutorials {

KILN_ENUM(TypeParent, int, Default = 0, ViewToTutorial = 1, TutorialToView = 2)

}  // namespace Corvane::Tutorials
