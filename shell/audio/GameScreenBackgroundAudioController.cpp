/*
 * Shuffles a copy of the scene's clips once, then checks the source on each update and starts the
 * next clip when it has fallen silent. The order stays the same on every round.
 */
#include "shell/audio/GameScreenBackgroundAudioController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "foundation/ListUtils.h"

namespace Corvane::Audio {

void GameScreenBackgroundAudioController::Start() {
  shuffledBackgroundClips_ = backgroundClips;
  Corvane::Utils::ListUtils::ShuffleRandom(shuffledBackgroundClips_);
}

void GameScreenBackgroundAudioController::Update() {
  kiln::AudioSource* source = backgroundAudioSource.Get();
  if (!IsActive() || !source || source->IsPlaying()) return;
  const int count = static_cast<int>(shuffledBackgroundClips_.size());
  if (count == 0) {
    if (!reportedNoClips_)
      kiln::Log::Warning("[Audio] " + GetGameObject().Name() + " has no background clips; the game music stays silent");
    reportedNoClips_ = true;
    return;
  }
  // Advanced before use, so three clips play in the order 1, 2, 0, 1 of the shuffled list.
  currentBackgroundClipIndex_ = (currentBackgroundClipIndex_ + 1) % count;
  source->clip = shuffledBackgroundClips_[static_cast<size_t>(currentBackgroundClipIndex_)];
  source->Play();
}

}  // namespace Corvane::Audio
