#pragma once
// One level-pack config per language of the game.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/LocaleLevelsSettings.h"
#include "data/settings/BaseSettings.h"

namespace Corvane::Models::Data::Settings::GamePlay::Levels {

class LevelsSettings : public Corvane::Models::Data::Settings::Base::BaseSettings {
 public:
  // Language code to its pack config.
  std::map<std::string, std::unique_ptr<LocaleLevelsSettings>> Locales;

  // Replaces the configs with one new config per language code.
  void CreateConfigs(const std::vector<std::string>& codes) {
    Locales.clear();
    for (const auto& code : codes) Locales.emplace(code, std::make_unique<LocaleLevelsSettings>(code));
  }
  LocaleLevelsSettings* Get(const std::string& code) const {
    auto it = Locales.find(code);
    return it == Locales.end() ? nullptr : it->second.get();
  }

  void Update() override {
    for (auto& [code, locale] : Locales) locale->Update();
  }
};

}  // namespace Corvane::Models::Data::Settings::GamePlay::Levels
