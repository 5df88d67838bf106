#pragma once
// Named animation streams, so that a flow can wait until every animation of a stream
// has played out. Each stream has a queue (one tween at a time, in order of arrival)
// and a list of parallel tweens (all at once), is paused and resumed as a whole, and
// raises EventStreamRunOutAndEmpty each time it runs empty after a completion.
//
// Every tween that enters a stream is wrapped in a new sequence holding only that
// tween; the stream keeps the wrappers. A wrapper leaves its stream only by its own
// completion, so a wrapper that never completes keeps its stream busy. Control calls
// on the caller's tween once it is wrapped are ignored by the tweening library (the
// wrapper drives it), so killing it does not stall the stream: the wrapper plays its
// time out and completes. A tween with endless loops is refused by the wrapper (an
// error is logged): it keeps playing on its own and its empty wrapper completes at the
// next update.
#include <deque>
#include <map>
#include <vector>

#include "engine/Event.h"
#include "engine/tween/Sequence.h"
#include "foundation/Singleton.h"
#include "shell/AnimationStreamState.h"
#include "shell/AnimationStreamType.h"

namespace Corvane::Utils::Animations {

class AnimationController : public Corvane::Utils::Singletons::Singleton<AnimationController> {
 public:
  // Queues the tween; it starts at once when the stream is active, its queue is empty
  // and no parallel tween of the stream runs, else it waits (paused) for its turn.
  void AddAnimation(AnimationStreamType stream, kiln::Tween tween);
  // Plays the tween beside the others (paused while the stream is paused).
  void AddParallelAnimation(AnimationStreamType stream, kiln::Tween tween);
  // Pauses or activates the whole stream; any other state throws std::out_of_range
  // naming "state".
  void SetStreamState(AnimationStreamType stream, AnimationStreamState state);
  // True while the stream's queue or parallel list holds a wrapper.
  bool HaveAnimationsInStream(AnimationStreamType stream) const;

  // Raised with the stream that ran empty; one event serves all streams, so handlers
  // check the stream themselves. Subscribing returns the token that unsubscribes.
  kiln::Event<AnimationStreamType> EventStreamRunOutAndEmpty;

  // Kills every wrapper of every stream without completing it (no completion callback
  // and no run-out event), then forgets the controller: the next use makes a fresh one
  // with every stream active.
  void Release() override;

 private:
  friend class Corvane::Utils::Singletons::Singleton<AnimationController>;
  AnimationController();

  void PlayNextAnimation(AnimationStreamType stream);
  void RemoveFromParallel(AnimationStreamType stream, const kiln::Sequence& wrapper);
  void EmptyStreamEventCheck(AnimationStreamType stream);
  static kiln::Sequence Wrap(kiln::Tween tween);

  std::map<AnimationStreamType, std::deque<kiln::Sequence>> streams_;
  std::map<AnimationStreamType, std::vector<kiln::Sequence>> parallelStreams_;
  std::map<AnimationStreamType, AnimationStreamState> streamsState_;
};

}  // namespace Corvane::Utils::Animations
