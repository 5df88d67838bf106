/*
 * Keeps the pack configs in a map for lookup by code, and the codes in a separate list because the
 * map sorts its keys. CreateConfigs fills both together; the other methods reach a config through
 * Get.
 */
#include "data/LevelsSettings.h"

#include <algorithm>

namespace Corvane::Models::Data::Settings::GamePlay::Levels {

void LevelsSettings::CreateConfigs(const std::vector<std::string>& codes) {
  Locales.clear();
  order_.clear();
  for (const auto& code : codes) {
    // A repeated code keeps its first place: en, de, en gives the order en, de.
    if (Locales.contains(code)) continue;
    Locales.emplace(code, std::make_unique<LocaleLevelsSettings>(code));
    order_.push_back(code);
  }
}

LocaleLevelsSettings* LevelsSettings::Get(const std::string& code) const {
  auto it = Locales.find(code);
  return it == Locales.end() ? nullptr : it->second.get();
}

void LevelsSettings::Update() {
  for (const auto& code : order_)
    if (auto* locale = Get(code)) locale->Update();
}

void LevelsSettings::ResetCurrentSimpleLevel(const std::string& code) {
  if (auto* locale = Get(code)) locale->ResetCurrentSimpleLevel();
}

void LevelsSettings::ResetCurrentDailyLevel(const std::string& code) {
  if (auto* locale = Get(code)) locale->ResetCurrentDailyLevel();
}

}  // namespace Corvane::Models::Data::Settings::GamePlay::Levels
