#pragma once
// Game-play tunables of the game screen.
// Members arrive with the features that read them.
#include <string>
#include <vector>

#include "data/settings/BaseRemoteConfigSettings.h"
#include "data/settings/common/LocalizedStrings.h"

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
  // Per language code, the address of a word's description page; "{0}" stands for
  // the word.
  std::vector<Corvane::Models::Data::Settings::Common::LocalizedStrings> GameWordDescriptionUrls;

  // The address format of the current language; empty when it has none.
  std::string GetGameWordDescriptionUrl() const;
};

KILN_FIELDS(GamePlaySettings, GameDictionaryMaxWordsCount, LoadingDialogMinLifeTime, GameWordDescriptionUrls)

}  // namespace Corvane::Models::Data::Settings::GamePlay
