#pragma once
// Small types shared by the tween handles and the tween internals.
#include <functional>

namespace kiln {

using TweenCallback = std::function<void()>;

// How a tween with several loops runs them: each loop from the start again; forwards
// then backwards in turn; or each loop carrying on from where the last one ended.
enum class LoopType { Restart, Yoyo, Incremental };

// Rotation tweens: Fast takes the shortest way to the target orientation (at most
// 180 degrees per axis); FastBeyond360 moves through the raw angle values, so a
// target beyond 360 degrees makes whole extra turns.
enum class RotateMode { Fast, FastBeyond360 };

}  // namespace kiln
