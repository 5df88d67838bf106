#include "shell/AnimationController.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/tween/Tweening.h"

namespace Corvane::Utils::Animations {

AnimationController::AnimationController() {
  for (AnimationStreamType type : kAnimationStreamTypes) {
    _streams[type];
    _parallelStreams[type];
    _streamsState[type] = AnimationStreamState::Active;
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
  auto& queue = _streams[stream];
  if (queue.empty() && _parallelStreams[stream].empty() && _streamsState[stream] == AnimationStreamState::Active)
    wrapper.Play();
  else
    wrapper.Pause();
  queue.push_back(wrapper);
}

void AnimationController::AddParallelAnimation(AnimationStreamType stream, kiln::Tween tween) {
  kiln::Sequence wrapper = Wrap(std::move(tween));
  // The wrapper's own handle: weak, so the callback keeps nothing alive.
  wrapper.OnComplete([this, stream, self = wrapper] { RemoveFromParallel(stream, self); });
  if (_streamsState[stream] == AnimationStreamState::Active)
    wrapper.Play();
  else
    wrapper.Pause();
  _parallelStreams[stream].push_back(wrapper);
}

void AnimationController::PlayNextAnimation(AnimationStreamType stream) {
  auto& queue = _streams[stream];
  if (!queue.empty()) queue.pop_front();
  if (!queue.empty() && _parallelStreams[stream].empty()) queue.front().Play();
  EmptyStreamEventCheck(stream);
}

void AnimationController::RemoveFromParallel(AnimationStreamType stream, const kiln::Sequence& wrapper) {
  auto& list = _parallelStreams[stream];
  std::erase(list, wrapper);
  auto& queue = _streams[stream];
  if (list.empty() && !queue.empty() && !queue.front().IsPlaying()) queue.front().Play();
  EmptyStreamEventCheck(stream);
}

void AnimationController::EmptyStreamEventCheck(AnimationStreamType stream) {
  if (!HaveAnimationsInStream(stream)) EventStreamRunOutAndEmpty.Raise(stream);
}

void AnimationController::SetStreamState(AnimationStreamType stream, AnimationStreamState state) {
  if (state != AnimationStreamState::Paused && state != AnimationStreamState::Active)
    throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'state') "
                            "Actual value was " +
                            std::to_string(static_cast<int>(state)) + ".");
  _streamsState[stream] = state;
  auto& queue = _streams[stream];
  auto& list = _parallelStreams[stream];
  if (state == AnimationStreamState::Paused) {
    if (!queue.empty()) queue.front().Pause();
    for (auto& w : list) w.Pause();
    return;
  }
  if (!queue.empty() && list.empty()) queue.front().Play();
  for (auto& w : list) w.Play();
}

bool AnimationController::HaveAnimationsInStream(AnimationStreamType stream) const {
  auto q = _streams.find(stream);
  auto l = _parallelStreams.find(stream);
  return (q != _streams.end() && !q->second.empty()) || (l != _parallelStreams.end() && !l->second.empty());
}

void AnimationController::Release() {
  for (auto& [type, queue] : _streams)
    for (auto& w : queue) w.Kill();
  _streams.clear();
  for (auto& [type, list] : _parallelStreams)
    for (auto& w : list) w.Kill();
  _parallelStreams.clear();
  Singleton::Release();
}

}  // namespace Corvane::Utils::Animations
