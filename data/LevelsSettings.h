#pragma once
// One level-pack config per language of the game, in the order the localization
// lists the languages; refreshed in that order, so their downloads queue in it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/LocaleLevelsSettings.h"
#include "data/settings/BaseSettings.h"

namespace Corvane::Models::Data::Settings::GamePlay::Levels {

class LevelsSettings : public Corvane::Models::Data::Settings::Base::BaseSettings {
 public:
  // Language code to its pack config. The configs live as long as the registry.
  std::map<std::string, std::unique_ptr<LocaleLevelsSettings>> Locales;

  // Replaces the configs with one new config per language code, in list order.
  void CreateConfigs(const std::vector<std::string>& codes);
  // The config of a language, or null.
  LocaleLevelsSettings* Get(const std::string& code) const;
  // Languages in the order they were given.
  const std::vector<std::string>& Order() const { return order_; }

  void Update() override;

  // Forward to the language's config; nothing happens for a code without one.
  void ResetCurrentSimpleLevel(const std::string& code);
  void ResetCurrentDailyLevel(const std::string& code);

 private:
  std::vector<std::string> order_;
};

}  // namespace Corvane::Models::Data::Settings::GamePlay::Levels
