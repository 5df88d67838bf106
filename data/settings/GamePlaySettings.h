#pragma once
// Game-play tunables.
//
// Least form: the member the player progress reads, as a plain settings object of
// the registry; its remote key "rl_game_play_settings", its built-in resource and
// its other members come with the settings registry and the game screen.
#include "data/settings/BaseSettings.h"

namespace Corvane::Models::Data::Settings {

class GamePlaySettings : public Base::BaseSettings {
 public:
  // The most words the found-words dictionary keeps per language.
  int GameDictionaryMaxWordsCount = 0;
};

}  // namespace Corvane::Models::Data::Settings
