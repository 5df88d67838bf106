#include "data/settings/GameSettings.h"

#include <memory>

namespace Corvane::Models::Data::Settings {

namespace {
std::unique_ptr<GameSettings>& Owner() {
  static std::unique_ptr<GameSettings> owner;
  return owner;
}
}  // namespace

GameSettings* GameSettings::_instance = nullptr;

GameSettings& GameSettings::Instance() {
  if (!_instance) {
    Owner() = std::make_unique<GameSettings>();
    _instance = Owner().get();
  }
  return *_instance;
}

void GameSettings::ReleaseInstance() {
  _instance = nullptr;
  Owner().reset();
}

}  // namespace Corvane::Models::Data::Settings
