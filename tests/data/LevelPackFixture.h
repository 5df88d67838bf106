#pragma once
// The level tests' fixture: a fresh engine and store, the localization that lists
// the seven languages, the language "en", an empty level cache, and helpers that
// write level packs, archives and downloaded pack files.
#include <zip.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "analytics/AnalyticsHelper.h"
#include "data/ActualLanguageProvider.h"
#include "data/LevelInfo.h"
#include "data/LevelsCache.h"
#include "data/PlayerPrefsKeys.h"
#include "data/settings/GameSettings.h"
#include "data/settings/PlayerSystemSettings.h"
#include "data/settings/RemoteConfigUtils.h"
#include "engine/Files.h"
#include "engine/PlayerPrefs.h"
#include "foundation/localization/LanguageSettings.h"
#include "foundation/localization/Localization.h"
#include "support/TestHttpsServer.h"
#include "support/Pump.h"

namespace level_tests {

namespace fs = std::filesystem;
using Corvane::Models::Data::LevelInfo;
using Corvane::Models::Data::LevelsCache;
using Corvane::Models::Data::Settings::GameSettings;
using Corvane::Models::Data::Settings::GamePlay::Levels::LocaleLevelsSettings;
using Corvane::Modules::Analytics::AnalyticsHelper;
using LevelType = LevelInfo::LevelType;

struct ZipItem {
  std::string name;
  std::string content;
  bool folder = false;
};

// The bytes of a zip archive holding the items in order.
inline std::string ZipBytes(const fs::path& scratch, const std::vector<ZipItem>& items) {
  fs::path path = scratch / "built.zip";
  int code = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!z) throw std::runtime_error("zip_open failed");
  for (const auto& item : items) {
    if (item.folder) {
      zip_dir_add(z, item.name.c_str(), ZIP_FL_ENC_UTF_8);
      continue;
    }
    zip_source_t* src = zip_source_buffer(z, item.content.data(), item.content.size(), 0);
    if (zip_file_add(z, item.name.c_str(), src, ZIP_FL_ENC_UTF_8) < 0) zip_source_free(src);
  }
  zip_close(z);
  std::string bytes = kiln::ReadFile(path).value_or("");
  fs::remove(path);
  return bytes;
}

// {"levels": [levels...]}.
inline std::string PackText(const std::vector<std::string>& levels) {
  std::string text = "{\"levels\": [";
  for (size_t i = 0; i < levels.size(); ++i) text += (i ? ", " : "") + levels[i];
  return text + "]}";
}

// A 3 x 3 level: `across` along row 0 from (0, 0), `down` along column 0 from (0, 0).
inline std::string CrossLevel(const std::string& id, const std::string& across, const std::string& down) {
  return "{\"id\": \"" + id + "\", \"crossword\": {\"width\": 3, \"height\": 3, \"list\": [" +
         "{\"w\": \"" + across + "\", \"p\": [0, 0], \"h\": true}, {\"w\": \"" + down + "\", \"p\": [0, 0]}]}}";
}

template <class Base>
class LevelsFixture : public Base {
 protected:
  LevelsFixture() {
    kiln::GameObject::Create("localization")
        ->AddComponent<Extensions::Localization::Localization>(
            Extensions::Localization::LanguageSettings::Load(),
            std::make_shared<Corvane::Models::Data::ActualLanguageProvider>());
    Corvane::Models::Data::Settings::PlayerSystemSettings::SetLocalName("en");
    LevelsCache::ReleaseCache();
    AnalyticsHelper::ClearSentEvents();
  }
  ~LevelsFixture() override { LevelsCache::ReleaseCache(); }

  static GameSettings& Registry() { return GameSettings::Instance(); }
  static LocaleLevelsSettings& Config(const std::string& code) { return *Registry().LevelsSettings.Get(code); }
  static void SetLanguage(const std::string& code) {
    Corvane::Models::Data::Settings::PlayerSystemSettings::SetLocalName(code);
  }

  // Files and remembered URLs as a finished download of `url` leaves them, with the
  // configuration naming that archive (so nothing is downloaded again).
  void InstallDownloadedPack(const std::string& code, const std::string& levels, const std::string& words,
                             const std::string& url = "https://packs.test/pack.zip") {
    LocaleLevelsSettings& config = Config(code);
    std::ofstream(config.LevelsFilePath(), std::ios::binary) << levels;
    std::ofstream(config.DictionaryFilePath(), std::ios::binary) << words;
    config.LastLoadedArchiveUrl(url);
    config.LastLoadedLevelsUrl(url);
    config.LastLoadedDictionaryUrl(url);
    Configure(code, url);
  }
  // Points the language's configuration at `url` through its downloaded config file.
  static void Configure(const std::string& code, const std::string& url, bool forceUpdate = false) {
    Corvane::Models::Data::Settings::Base::RemoteConfigUtils::SaveFile(
        LocaleLevelsSettings::GetConfigKey(code),
        "{\"Url\": \"" + url + "\", \"ForceUpdate\": " + (forceUpdate ? "true" : "false") + "}");
    Config(code).Update();
  }

  // Runs frames until the language's download has ended (bounded in real time, see
  // testing_support::PumpUntil), then two more.
  void WaitForDownload(const std::string& code) {
    testing_support::PumpUntil([this] { this->Frames(1); }, [&] { return !Config(code).DataIsLoading(); }, 20.0);
    this->Frames(2);
  }

  // The words of a level, in order.
  static std::vector<std::string> WordsOf(const LevelInfo& level) {
    std::vector<std::string> words;
    for (const auto& w : level.Words) words.push_back(w.Word());
    return words;
  }
  static size_t EventsWith(const std::string& member) {
    size_t n = 0;
    for (const auto& e : AnalyticsHelper::SentEvents())
      for (const auto& [language, inner] : e.parameters.items())
        if (inner.contains(member)) ++n;
    return n;
  }
};

}  // namespace level_tests
