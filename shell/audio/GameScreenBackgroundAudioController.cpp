#include "shell/audio/GameScreenBackgroundAudioController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "foundation/ListUtils.h"

namespace Corvane::Audio {

void GameScreenBackgroundAudioController::Start() {
  _shuffledBackgroundClips = backgroundClips;
  Corvane::Utils::ListUtils::ShuffleRandom(_shuffledBackgroundClips);
}

void GameScreenBackgroundAudioController::Update() {
  kiln::AudioSource* source = backgroundAudioSource.Get();
  if (!IsActive() || !source || source->IsPlaying()) return;
  const int count = static_cast<int>(_shuffledBackgroundClips.size());
  if (count == 0) {
    if (!reportedNoClips_)
      kiln::Log::Warning("[Audio] " + GetGameObject().Name() + " has no background clips; the game music stays silent");
    reportedNoClips_ = true;
    return;
  }
  _currentBackgroundClipIndex = (_currentBackgroundClipIndex + 1) % count;
  source->clip = _shuffledBackgroundClips[static_cast<size_t>(_currentBackgroundClipIndex)];
  source->Play();
}

}  // namespace Corvane::Audio
