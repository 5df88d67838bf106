#pragma once
// The burst shown when a chapter unlocks in the chapters dialog.
#include "foundation/effects/SimpleVfx.h"

namespace Corvane::Views::VFX::Chapters {

class ChapterUnlockVfx : public Corvane::Views::VFX::SimpleVfx {};

}  // namespace Corvane::Views::VFX::Chapters
