#pragma once
// Completion callbacks that add up instead of replacing each other: the callback a
// tween already has runs first, the one given here after it. The chaining itself is
// the tween library's (kiln::OnCompletion); this keeps the game's call shape, which
// hands the tween back (a sequence stays a sequence) for further settings.
#include <concepts>
#include <utility>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace Corvane::Utils {

class GlideworkExtensions {
 public:
  // A null callback adds nothing: the current one still runs, alone.
  template <std::derived_from<kiln::Tween> T>
  static T OnCompletion(T tween, kiln::TweenCallback callback) {
    kiln::OnCompletion(tween, std::move(callback));
    return tween;
  }
};

}  // namespace Corvane::Utils
