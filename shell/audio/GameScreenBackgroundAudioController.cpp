#include "shell/audio/GameScreenBackgroundAudioController.h"

#include <algorithm>
#include <random>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace Corvane::Audio {

void GameScreenBackgroundAudioController::Start() {
  _shuffledBackgroundClips = backgroundClips;
  // A generator of its own for each shuffle, seeded from the shared one so runs repeat under a seed.
  std::mt19937 generator(static_cast<std::mt19937::result_type>(kiln::Random::Generator()()));
  std::shuffle(_shuffledBackgroundClips.begin(), _shuffledBackgroundClips.end(), generator);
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
