#pragma once
// A handle to a sequence: a timeline of tweens, sequences, intervals and callbacks.
//
// Layout can be built until the sequence's first update (also after Play in the same
// frame); after that, layout calls are refused with an error log and change nothing.
// A tween put in a sequence no longer plays on its own. Refused, with an error log,
// and left playing on its own: a tween that has already been updated, one that is in
// another sequence, a killed one, one with endless loops, a speed-based one.
//
// The join point is where Join places its element: the start of the last Append or
// AppendInterval (0 in a new sequence). Insert, InsertCallback, AppendCallback and
// Join itself leave it where it is; Prepend sets it to 0, PrependInterval moves it
// with the rest of the timeline.
#include "engine/tween/Tween.h"

namespace kiln {

class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(detail::NodeWeak<detail::TweenNode> node) : Tween(std::move(node)) {}

  Sequence& Append(const Tween& tween);
  Sequence& Prepend(const Tween& tween);
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atPosition, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(TweenCallback callback);
  Sequence& InsertCallback(float atPosition, TweenCallback callback);

 private:
  static detail::NodeRef<detail::TweenNode> Live(const Tween& t);
};

}  // namespace kiln
