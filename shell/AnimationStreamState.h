/*
 * Says whether a stream's animations may run or are held.
 */
#pragma once

namespace Corvane::Utils::Animations {

enum class AnimationStreamState { Paused = 0, Active = 1 };

}  // namespace Corvane::Utils::Animations
