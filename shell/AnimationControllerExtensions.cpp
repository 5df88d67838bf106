/*
 * Forwards to the shared controller, which the first call may create, and swaps the arguments to
 * put the stream first.
 */
#include "shell/AnimationControllerExtensions.h"

#include "shell/AnimationController.h"

namespace Corvane::Utils::Animations {

void AnimationControllerExtensions::AddToStream(kiln::Tween sequence, AnimationStreamType stream) {
  AnimationController::Instance().AddAnimation(stream, std::move(sequence));
}

// Unlike AddToStream, this does not wait for the queue.
void AnimationControllerExtensions::AddToStreamParallel(kiln::Tween sequence, AnimationStreamType stream) {
  AnimationController::Instance().AddParallelAnimation(stream, std::move(sequence));
}

}  // namespace Corvane::Utils::Animations
