#pragma once
// Game-play tunables of the game screen.
// Members arrive with the features that read them.
#include "data/settings/BaseRemoteConfigSettings.h"

namespace Corvane::Models::Data::Settings::GamePlay {

namespace Base = Corvane::Models::Data::Settings::Base;

class GamePlaySettings : public Base::RemoteConfigSettings<GamePlaySettings> {
 public:
  GamePlaySettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_game_play_settings", false, "GamePlay"}) {}

  // The most words the found-words dictionary keeps per language.
  int GameDictionaryMaxWordsCount = 0;
  // Seconds the loading curtain of an animated screen switch stays up at least,
  // counted from the switch request.
  float LoadingDialogMinLifeTime = 0;
};

KILN_FIELDS(GamePlaySettings, GameDictionaryMaxWordsCount, LoadingDialogMinLifeTime)

}  // namespace Corvane::Models::Data::Settings::GamePlay
