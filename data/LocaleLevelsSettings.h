#pragma once
// The level pack of one language: "Resources" for the built-in pack, or the https
// address of a pack archive, from the remote value "levels_" + code. A new archive is
// downloaded on the job list "DefaultList", its "levels.txt" and "words_list.txt"
// unpacked into <data>/Levels/<code>, and the URLs it came from remembered, so the
// downloaded files are used while the configuration names that archive.
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "data/LevelsArray.h"
#include "data/WordSet.h"
#include "data/settings/BaseRemoteConfigSettings.h"
#include "engine/Routine.h"

namespace Corvane::Models::Data::Settings::GamePlay::Levels {

namespace Base = Corvane::Models::Data::Settings::Base;

class LocaleLevelsSettings : public Base::RemoteConfigSettings<LocaleLevelsSettings> {
 public:
  static constexpr const char* kKeyRemoteConfigFormat = "levels_{0}";
  static constexpr const char* kLocalePath = "GamePlay/Levels";
  static constexpr const char* kDefaultUrl = "Resources";
  static constexpr const char* kLevelsFileName = "levels.txt";
  static constexpr const char* kDictionaryFileName = "words_list.txt";
  static constexpr const char* kLevelsFolderName = "Levels";
  static constexpr const char* kTempFolderName = "Temp";
  static constexpr const char* kTempArchiveName = "levelsTemp.zip";
  // Caps on what one archive may hold once inflated: the largest built-in word list
  // is about 2 MB, so these leave room for growth and none for an archive bomb.
  static constexpr std::uint64_t kMaxArchiveEntryBytes = 16u * 1024u * 1024u;
  static constexpr std::uint64_t kMaxArchiveTotalBytes = 32u * 1024u * 1024u;
  static constexpr double kDownloadTimeoutSeconds = 60.0;

  explicit LocaleLevelsSettings(std::string locale = "en");

  // "levels_" + code.
  static std::string GetConfigKey(const std::string& locale);
  void SetConfigKey(const std::string& locale);
  bool GetRemoteConfigSetting(Base::RemoteConfigSetting& out) const override;

  const std::string& Locale() const { return locale_; }
  const std::string& KeyRemoteConfig() const { return keyRemoteConfig_; }

  // Applies the layers, checks the address and queues a download of a new archive.
  void Update() override;
  // True when the configuration was dropped: an address that is neither "Resources"
  // nor an absolute https URL removes the layer that gave it, and the layers are
  // applied again.
  bool CheckAndFixConfig();

  // The language's level array: the downloaded levels file when the configuration
  // names an archive that held one and fromResource is false, else the built-in pack.
  LevelsArray GetLevels(bool fromResource);
  LevelsArray GetLevels(bool& takenFromResources, bool fromResource);
  // Refills the set with the language's valid words, lower case.
  void ReloadDictionary(WordSet& set);
  // Fills the set from a word list (WordSet::Assign). Reports an empty result.
  void AddWordsToDictionary(WordSet& set, std::string_view text);

  // Forget the language's served level texts and unfinished crosswords, so the next
  // level is served from the pack again; also that language's quest delay start and
  // daily-level choice.
  void ResetCurrentSimpleLevel();
  void ResetCurrentDailyLevel();
  void ResetCurrentLevels();

  // <data>/Levels/<code>, created when missing; empty (with an error log) for a code
  // that is not a plain folder name.
  std::filesystem::path LevelsAndDictionaryDirectory() const;
  std::filesystem::path LevelsFilePath() const;
  std::filesystem::path DictionaryFilePath() const;

  // Remembered per language; written without a flush, flushed once a download ends.
  std::string LastLoadedArchiveUrl() const;
  std::string LastLoadedLevelsUrl() const;
  std::string LastLoadedDictionaryUrl() const;
  void LastLoadedArchiveUrl(const std::string& url);
  void LastLoadedLevelsUrl(const std::string& url);
  void LastLoadedDictionaryUrl(const std::string& url);

  // A download of this language is queued or running.
  bool DataIsLoading() const { return dataIsLoading_; }
  // The download routine ended or was stopped.
  void OnDownloadStopped();

  // Configured: "Resources", or the absolute https URL of the pack archive.
  std::string Url = kDefaultUrl;
  // Configured: restart the language's current levels after a download.
  bool ForceUpdate = false;

 private:
  // Runs on "DefaultList". Holds no pointer to the config across waits: it finds the
  // language's config again in the registry, which may have been released meanwhile.
  static kiln::Routine LoadLevels(std::string locale, std::string url);
  void OnLoadEnd(const std::string& url, const std::set<std::string>& names);
  bool UsesDownloadedFile(const std::string& rememberedUrl, const std::filesystem::path& file) const;

  std::string keyRemoteConfig_;
  std::string locale_;
  Base::RemoteConfigSetting remoteConfigSetting_;
  bool dataIsLoading_ = false;
};

KILN_FIELDS(LocaleLevelsSettings, Url, ForceUpdate)

}  // namespace Corvane::Models::Data::Settings::GamePlay::Levels
