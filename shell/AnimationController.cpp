/*
 * Runs each stream as a queue plus a parallel list, where a waiting queue starts only once the
 * list is empty. Adding wraps the tween and plays or pauses the wrapper; its completion callback
 * then removes it, starts the queue's front if nothing parallel remains, and raises the run-out
 * event when both containers are empty.
 */
#include "shell/AnimationController.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/tween/Tweening.h"

namespace Corvane::Utils::Animations {

// Each state is set explicitly because a missing map entry would be created as zero, which is
// Paused.
AnimationController::AnimationController() {
  for (AnimationStreamType type : kAnimationStreamTypes) {
    streams_[type];
    parallelStreams_[type];
    streamsState_[type] = AnimationStreamState::Active;
  }
}

kiln::Sequence AnimationController::Wrap(kiln::Tween tween) {
  kiln::Sequence wrapper = kiln::Tweening::NewSequence();
  wrapper.Append(tween);
  return wrapper;
}

void AnimationController::AddAnimation(AnimationStreamType stream, kiln::Tween tween) {
  kiln::Sequence wrapper = Wrap(std::move(tween));
  wrapper.OnComplete([this, stream] { PlayNextAnimation(stream); });
  auto& queue = streams_[stream];
  // Tested before the push, so a wrapper starts at once only if it becomes the front.
  if (queue.empty() && parallelStreams_[stream].empty() && streamsState_[stream] == AnimationStreamState::Active)
    wrapper.Play();
  else
    wrapper.Pause();
  queue.push_back(wrapper);
}

void AnimationController::AddParallelAnimation(AnimationStreamType stream, kiln::Tween tween) {
  kiln::Sequence wrapper = Wrap(std::move(tween));
  // The wrapper's own handle: weak, so the callback keeps nothing alive.
  wrapper.OnComplete([this, stream, self = wrapper] { RemoveFromParallel(stream, self); });
  if (streamsState_[stream] == AnimationStreamState::Active)
    wrapper.Play();
  else
    wrapper.Pause();
  parallelStreams_[stream].push_back(wrapper);
}

// Pops the front as the finished wrapper, since only the front is ever played. With A and B
// queued, A's end starts B, unless a parallel animation still runs; then RemoveFromParallel starts
// B later.
void AnimationController::PlayNextAnimation(AnimationStreamType stream) {
  auto& queue = streams_[stream];
  if (!queue.empty()) queue.pop_front();
  if (!queue.empty() && parallelStreams_[stream].empty()) queue.front().Play();
  EmptyStreamEventCheck(stream);
}

void AnimationController::RemoveFromParallel(AnimationStreamType stream, const kiln::Sequence& wrapper) {
  auto& list = parallelStreams_[stream];
  std::erase(list, wrapper);
  auto& queue = streams_[stream];
  // A front that was already running when the parallel animation was added has kept playing, so
  // only a waiting one is started.
  if (list.empty() && !queue.empty() && !queue.front().IsPlaying()) queue.front().Play();
  EmptyStreamEventCheck(stream);
}

void AnimationController::EmptyStreamEventCheck(AnimationStreamType stream) {
  if (!HaveAnimationsInStream(stream)) EventStreamRunOutAndEmpty.Raise(stream);
}

void AnimationController::SetStreamState(AnimationStreamType stream, AnimationStreamState state) {
  // Checked before anything is stored, so a rejected value leaves the stream unchanged.
  if (state != AnimationStreamState::Paused && state != AnimationStreamState::Active)
    throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'state') "
                            "Actual value was " +
                            std::to_string(static_cast<int>(state)) + ".");
  streamsState_[stream] = state;
  auto& queue = streams_[stream];
  auto& list = parallelStreams_[stream];
  if (state == AnimationStreamState::Paused) {
    if (!queue.empty()) queue.front().Pause();
    for (auto& w : list) w.Pause();
    return;
  }
  // With parallel wrappers present the front stays paused, even if it was playing before the
  // pause; the last parallel completion starts it.
  if (!queue.empty() && list.empty()) queue.front().Play();
  for (auto& w : list) w.Play();
}

bool AnimationController::HaveAnimationsInStream(AnimationStreamType stream) const {
  auto q = streams_.find(stream);
  auto l = parallelStreams_.find(stream);
  return (q != streams_.end() && !q->second.empty()) || (l != parallelStreams_.end() && !l->second.empty());
}

void AnimationController::Release() {
  // Clearing the maps would only drop weak handles, so the wrappers, whose callbacks hold this
  // controller's address, are killed first.
  for (auto& [type, queue] : streams_)
    for (auto& w : queue) w.Kill();
  streams_.clear();
  for (auto& [type, list] : parallelStreams_)
    for (auto& w : list) w.Kill();
  parallelStreams_.clear();
  Singleton::Release();
}

}  // namespace Corvane::Utils::Animations
