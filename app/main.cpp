// The game's executable. Until the game's start-up scenes exist, it brings up what is
// built, headless: the localization, the services object with its remote
// configuration (driven by <data>/sdk/remote_config.json), the settings registry and
// the player's current level, and says what it found.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "data/ActualLanguageProvider.h"
#include "data/FirebaseManager.h"
#include "data/LevelInfo.h"
#include "data/PlayerGameProgress.h"
#include "data/RemoteConfigManager.h"
#include "data/settings/GameSettings.h"
#include "data/settings/PlayerSystemSettings.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "foundation/localization/LanguageSettings.h"
#include "foundation/localization/Localization.h"

namespace {

using Corvane::Models::Data::LevelInfo;
using Corvane::Models::Data::Settings::GameSettings;
using Corvane::Models::Data::Settings::PlayerSystemSettings;
using Corvane::Modules::FirebaseServices::FirebaseManager;
using Corvane::Modules::FirebaseServices::RemoteConfigManager;

int FramesArgument(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--frames") == 0) return std::max(1, std::atoi(argv[i + 1]));
  return 120;
}

// The objects the game scene will hold: the localization and the services object.
void BuildServices() {
  kiln::GameObject::Create("Localization")
      ->AddComponent<Extensions::Localization::Localization>(
          Extensions::Localization::LanguageSettings::Load(),
          std::make_shared<Corvane::Models::Data::ActualLanguageProvider>());
  auto* services = kiln::GameObject::Create("Services");
  auto* remote = services->AddComponent<RemoteConfigManager>();
  services->AddComponent<FirebaseManager>()->remoteConfigManager = remote;
  // Every key the registry layers, with an empty default: the built-in layers apply
  // until the remote configuration names a value. The services start on the first frame.
  GameSettings& settings = GameSettings::Instance();
  for (auto* entry : settings.SettingsList())
    if (auto* config = dynamic_cast<Corvane::Models::Data::Settings::Base::BaseRemoteConfigSettings*>(entry)) {
      Corvane::Models::Data::Settings::Base::RemoteConfigSetting key;
      if (config->GetRemoteConfigSetting(key)) remote->_defaults[key.KeyRemoteConfig] = "";
    }
  for (auto& [code, locale] : settings.LevelsSettings.Locales) remote->_defaults[locale->KeyRemoteConfig()] = "";
}

}  // namespace

int main(int argc, char** argv) {
  kiln::Application::Configure(argc, argv);
  kiln::Engine engine;
  engine.OpenStorage(kiln::Application::PersistentDataPath());

  std::string build = kiln::Resources::LoadText("utils_version").value_or("?");
  while (!build.empty() && (build.back() == '\n' || build.back() == '\r')) build.pop_back();
  kiln::Log::Info("[Runeleaf] build " + build + ", data in " + kiln::Application::PersistentDataPath());

  BuildServices();
  bool synced = false, syncOk = false;
  auto* remote = FirebaseManager::Instance()->RemoteConfigManager();
  auto sub = remote->OnSyncFinish.Add([&](bool ok) {
    synced = true;
    syncOk = ok;
  });
  int frames = FramesArgument(argc, argv);
  for (int i = 0; i < frames && !(synced && FirebaseManager::DependenciesCheckFinished); ++i) engine.Tick(1.0f / 60);

  std::string locale = PlayerSystemSettings::LocaleName();
  auto* localization = Extensions::Localization::Localization::Instance()->Controller();
  int levelId = Corvane::Models::Data::PlayerGameProgress::Instance().UnlockedLevelId();
  LevelInfo level(levelId, LevelInfo::LevelType::Simple);
  std::string words;
  for (const auto& w : level.Words) words += (words.empty() ? "" : ", ") + kiln::Text::ToUpper(w.Word());
  std::string letters;
  for (const auto& c : level.Characters) letters += kiln::Text::ToUpper(c) + " ";

  std::printf("Runeleaf: Crosswords (build %s)\n", build.c_str());
  std::printf("Language: %s (%zu languages); remote configuration %s after %lld frames\n", locale.c_str(),
              GameSettings::Instance().LevelsSettings.Locales.size(),
              !synced ? "not synchronised" : syncOk ? "synchronised" : "failed to synchronise",
              kiln::Time::FrameCount());
  std::printf("Level %d (%s pack): wheel %s-> %s\n", levelId + 1, level.LevelSource.c_str(), letters.c_str(),
              words.c_str());
  if (localization) std::printf("Sample text: %s\n", localization->GetFormatted("GameScreen.NoWord", {"ABC"}).c_str());
  std::printf(
      "The game's screens are not built yet: the start-up scenes, the board, the letter wheel and the\n"
      "dialogs come next. Data directory: %s\n",
      kiln::Application::PersistentDataPath().c_str());
  engine.Quit();
  return 0;
}
