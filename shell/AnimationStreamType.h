#pragma once

namespace Corvane::Utils::Animations {

// The animation streams. Game: the animations of play on the board; BeforeGame: the
// animations that run when the game screen is shown, before tutorials may appear; UI:
// kept like the others.
enum class AnimationStreamType { UI = 0, Game = 1, BeforeGame = 2 };

inline constexpr AnimationStreamType kAnimationStreamTypes[] = {AnimationStreamType::UI, AnimationStreamType::Game,
                                                                AnimationStreamType::BeforeGame};

}  // namespace Corvane::Utils::Animations
