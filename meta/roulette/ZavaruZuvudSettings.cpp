#include "meta/roulette/ZavaruZuvudSettings.h"

#include <algorithm>

#include "data/PlayerPrefsKeys.h"
#include "engine/PlayerPrefs.h"

namespace Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud {

int ZavaruZuvudSettings::SpinsCount() const {
  return kiln::PlayerPrefs::GetInt(Corvane::Models::Data::PlayerPrefsKeys::kVevovaDivozCount, MaxFreeSpins);
}

void ZavaruZuvudSettings::SpinsCount(int count) {
  kiln::PlayerPrefs::SetInt(Corvane::Models::Data::PlayerPrefsKeys::kVevovaDivozCount, std::max(0, count));
  kiln::PlayerPrefs::Save();
  SpinsCountChanged.Raise();
}

}  // namespace Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud
