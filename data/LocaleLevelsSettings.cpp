/*
 * Brings one language's pack from its configured address to files on disk, and serves levels and
 * words from there or from the built-in resources. Update checks the address and queues
 * LoadLevels, which fetches and unpacks the archive and passes the extracted names to OnLoadEnd.
 * That remembers the address for each file that arrived, and GetLevels and ReloadDictionary
 * consult those remembered addresses when they pick a source. A loading flag keeps Update from
 * queuing a second download of the language while one is pending.
 */
#include "data/LocaleLevelsSettings.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "analytics/AnalyticsHelper.h"
#include "data/LevelInfo.h"
#include "data/LevelsCache.h"
#include "data/PlayerGameProgress.h"
#include "data/PlayerPrefsKeys.h"
#include "data/settings/GameSettings.h"
#include "data/settings/PlayerSystemSettings.h"
#include "data/settings/RemoteConfigUtils.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/archive/ZipArchive.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebUrl.h"
#include "foundation/jobs/JobManager.h"

namespace Corvane::Models::Data::Settings::GamePlay::Levels {

namespace {

namespace fs = std::filesystem;
using Corvane::Modules::Analytics::AnalyticsHelper;
using LevelType = Corvane::Models::Data::LevelInfo::LevelType;

constexpr const char* Tag = "[LocaleLevelsSettings] ";

// Looks the config up afresh and gives null once the settings are gone, so code that runs after a
// wait or during shutdown follows no stale pointer.
LocaleLevelsSettings* FindConfig(const std::string& locale) {
  if (GameSettings::IsNull()) return nullptr;
  return GameSettings::Instance().LevelsSettings.Get(locale);
}

// Clears the loading flag of the language when the download ends in any way,
// including a stop of its job list, so a later refresh can try again.
struct LoadingFlagReset {
  std::string locale;
  // A destructor must not let an exception out, as that would end the program; hence the catch
  // that swallows everything.
  ~LoadingFlagReset() {
    try {
      if (auto* config = FindConfig(locale)) config->OnDownloadStopped();
    } catch (...) {
    }
  }
};

}  // namespace

// Members are initialised in the order the class declares them: keyRemoteConfig_ is built from the
// argument before locale_ moves it away, and remoteConfigSetting_ then copies the finished key.
// Reordering the fields would break this.
LocaleLevelsSettings::LocaleLevelsSettings(std::string locale)
    : RemoteConfigSettings(std::nullopt),
      keyRemoteConfig_(GetConfigKey(locale)),
      locale_(std::move(locale)),
      remoteConfigSetting_{keyRemoteConfig_, false, kLocalePath} {}

std::string LocaleLevelsSettings::GetConfigKey(const std::string& locale) { return "levels_" + locale; }

// Changes only the remote key. The remembered addresses follow it, since they are stored under
// that key, while the pack folder and the built-in resource path still follow locale_.
void LocaleLevelsSettings::SetConfigKey(const std::string& locale) {
  keyRemoteConfig_ = GetConfigKey(locale);
  remoteConfigSetting_.KeyRemoteConfig = keyRemoteConfig_;
}

bool LocaleLevelsSettings::GetRemoteConfigSetting(Base::RemoteConfigSetting& out) const {
  out = remoteConfigSetting_;
  return true;
}

void LocaleLevelsSettings::Update() {
  RemoteConfigSettings::Update();
  if (CheckAndFixConfig()) return;
  if (dataIsLoading_ || Url == kDefaultUrl || Url.empty()) return;
  // The archive address is remembered only after a successful unpack, so a failed download leaves
  // the old value here and a later Update tries again.
  if (kiln::Text::ToLower(Url) == kiln::Text::ToLower(LastLoadedArchiveUrl())) return;
  // Set before the job is queued, so another Update while it waits or runs returns above instead
  // of queuing the pack twice.
  dataIsLoading_ = true;
  using namespace Corvane::Utils::Jobs;
  JobManager::Instance()->AddJob(LoadLevels(locale_, Url), [](const std::string&) {}, JobPriority::Default,
                                 JobListsNames::Default);
}

bool LocaleLevelsSettings::CheckAndFixConfig() {
  // The built-in marker is not a URL, so it has to pass before the address test below, which would
  // drop it.
  if (Url == kDefaultUrl) return false;
  // Packs come only over verified TLS: a plain-http (or any other) address is
  // refused like a malformed one.
  if (!Url.empty() && Base::RemoteConfigUtils::IsAbsoluteUri(Url) && kiln::IsHttpsUrl(Url)) return false;
  kiln::Log::Warning(std::string(Tag) + "The pack address of " + locale_ + " (" +
                     (Url.empty() ? std::string("empty") : kiln::RedactUrl(Url)) +
                     ") is not \"Resources\" or an https URL; its configuration is dropped");
  Base::RemoteConfigUtils::DeleteConfigFile(*this, true);
  return true;
}

// Both strings are taken by value because a coroutine keeps its parameters in its own frame;
// references could dangle once the caller's strings are gone.
kiln::Routine LocaleLevelsSettings::LoadLevels(std::string locale, std::string url) {
  // Declared first and so destroyed last, on an early co_return as well as when the suspended
  // routine is destroyed.
  LoadingFlagReset reset{locale};
  auto request = kiln::WebRequest::Get(url);
  // The compressed response gets the same ceiling as the inflated total below: 32 * 1024 * 1024 =
  // 33,554,432 bytes.
  request->SetTimeout(kDownloadTimeoutSeconds).SetMaxResponseBytes(kMaxArchiveTotalBytes);
  request->Send();
  co_await kiln::WaitAsync(request);

  // Looked up only after the wait, as the configs may have been replaced meanwhile. No further
  // wait follows, so this pointer is not carried across a suspension.
  LocaleLevelsSettings* self = FindConfig(locale);
  if (!self) co_return;
  if (request->Result() != kiln::WebResult::Success) {
    // Nothing is remembered, so the next refresh tries again.
    kiln::Log::Warning(std::string(Tag) + "The pack of " + locale + " did not download from " + kiln::RedactUrl(url) +
                       ": " + request->Error());
    co_return;
  }

  std::error_code ec;
  fs::path tempFolder = fs::path(kiln::Application::PersistentDataPath()) / kTempFolderName;
  // The archive name is the same for every language. It is written, unpacked and removed without a
  // wait in between, so this routine does not suspend while its file lies there.
  fs::path archivePath = tempFolder / kTempArchiveName;
  fs::path folder = self->LevelsAndDictionaryDirectory();
  fs::create_directories(tempFolder, ec);
  // An empty folder means the language code was refused as a folder name; ec reports on the
  // temporary folder.
  if (folder.empty() || ec) {
    kiln::Log::Error(std::string(Tag) + "No folder for the pack of " + locale + ": " + ec.message());
    co_return;
  }
  {
    std::ofstream out(archivePath, std::ios::binary | std::ios::trunc);
    out.write(request->Text().data(), static_cast<std::streamsize>(request->Text().size()));
    // Closed before the check, because buffered bytes may fail to reach the disk only at this
    // point. A partly written archive is then removed.
    out.close();
    if (!out) {
      kiln::Log::Error(std::string(Tag) + "Cannot write " + archivePath.string());
      fs::remove(archivePath, ec);
      co_return;
    }
  }

  std::set<std::string> names;
  std::string error;
  bool ok = false;
  if (auto archive = kiln::ZipArchive::OpenFile(archivePath, &error)) {
    kiln::ZipExtractOptions options;
    options.maxEntryBytes = kMaxArchiveEntryBytes;
    options.maxTotalBytes = kMaxArchiveTotalBytes;
    // An archive may bring just one of the two files; the extracted names then tell OnLoadEnd
    // which remembered address to change.
    options.requireAll = false;
    // Only the two pack files, by bare name, through a staging folder: an entry's
    // own path never decides where anything lands, and a failed archive changes
    // nothing on disk.
    kiln::ZipExtractResult result = archive->ExtractNamed({kLevelsFileName, kDictionaryFileName}, folder, options);
    ok = result.ok;
    error = result.error;
    names.insert(result.extracted.begin(), result.extracted.end());
  }
  // Reached whether unpacking worked or not, and after the archive object's scope has ended, so no
  // temporary file is left behind on either path.
  fs::remove(archivePath, ec);
  if (!ok) {
    kiln::Log::Error(std::string(Tag) + "The pack archive of " + locale + " from " + kiln::RedactUrl(url) +
                     " cannot be unpacked: " + error);
    co_return;
  }
  self->OnLoadEnd(url, names);
}

// LoadingFlagReset also calls this after OnLoadEnd has cleared the flag itself; clearing it twice
// changes nothing.
void LocaleLevelsSettings::OnDownloadStopped() { dataIsLoading_ = false; }

// The order matters: the addresses are stored first because CacheData reads through GetLevels,
// which takes the file on disk only when a levels address is remembered. The archive address is
// stored whatever the archive held, while an archive with only levels.txt leaves the dictionary's
// address as it was.
void LocaleLevelsSettings::OnLoadEnd(const std::string& url, const std::set<std::string>& names) {
  LastLoadedArchiveUrl(url);
  if (names.contains(kLevelsFileName)) {
    LastLoadedLevelsUrl(url);
    AnalyticsHelper::GameScreen::TrackLevelsConfigFinishLoadLevels(locale_, url);
  }
  if (names.contains(kDictionaryFileName)) {
    LastLoadedDictionaryUrl(url);
    AnalyticsHelper::GameScreen::TrackLevelsConfigFinishLoadDictionary(locale_, url);
  }
  // Runs before the cache is refilled, so the saved levels are already reset when the new pack
  // starts to be served.
  if (ForceUpdate) ResetCurrentLevels();
  // The cache holds only one language, so a pack for another one just stays on disk until that
  // language is cached. CacheData also empties the word set, which makes the next word check read
  // the new list.
  if (locale_ == PlayerSystemSettings::LocaleName())
    kiln::GuardedCall(Tag, [] { Corvane::Models::Data::LevelsCache::CacheData(); });
  dataIsLoading_ = false;
  // The remembered URLs decide which files are used; a crash before the next
  // flushing write must not download the archive again nor forget which one it was.
  kiln::PlayerPrefs::Save();
}

bool LocaleLevelsSettings::UsesDownloadedFile(const std::string& rememberedUrl, const fs::path& file) const {
  if (Url == kDefaultUrl || rememberedUrl.empty() || file.empty()) return false;
  std::error_code ec;
  // The error_code overload makes a failed query count as no file instead of throwing, and a
  // folder of that name does not count either.
  return fs::is_regular_file(file, ec);
}

LevelsArray LocaleLevelsSettings::GetLevels(bool fromResource) {
  bool taken = true;
  return GetLevels(taken, fromResource);
}

// Tries the downloaded file first unless fromResource is set, and falls back to the built-in pack
// when the file cannot be read or Parse refuses it. takenFromResources reports the source really
// used; it is also true when the built-in pack fails and an empty array is returned.
LevelsArray LocaleLevelsSettings::GetLevels(bool& takenFromResources, bool fromResource) {
  fs::path file = LevelsFilePath();
  if (!fromResource) {
    std::string source = LastLoadedLevelsUrl();
    if (UsesDownloadedFile(source, file)) {
      std::string error;
      if (auto text = kiln::ReadFile(file, &error)) {
        if (auto levels = LevelsArray::Parse(std::move(*text), &error)) {
          takenFromResources = false;
          return std::move(*levels);
        }
      }
      kiln::Log::Error(std::string(Tag) + "The downloaded levels of " + locale_ + " cannot be read: " + error +
                       "; the built-in levels are used");
      AnalyticsHelper::GameScreen::TrackLevelsConfigArrayParseError(locale_, source);
    }
  }
  takenFromResources = true;
  std::string path = "Levels/" + locale_ + "/levels";
  // Stands if LoadText finds nothing; when the text is there but refused, Parse overwrites it with
  // its own reason.
  std::string error = "the resource is missing";
  if (auto text = kiln::Resources::LoadText(path))
    if (auto levels = LevelsArray::Parse(std::move(*text), &error)) return std::move(*levels);
  kiln::Log::Error(std::string(Tag) + "The built-in levels " + path + " cannot be read: " + error);
  return {};
}

void LocaleLevelsSettings::ReloadDictionary(WordSet& set) {
  fs::path file = DictionaryFilePath();
  std::string source = LastLoadedDictionaryUrl();
  if (UsesDownloadedFile(source, file)) {
    std::string error;
    if (auto text = kiln::ReadFile(file, &error)) {
      // A file that can be read is final, even if it yields no words: the built-in list is not
      // tried, and AddWordsToDictionary reports the empty set.
      AddWordsToDictionary(set, *text);
      return;
    }
    kiln::Log::Error(std::string(Tag) + "The downloaded word list of " + locale_ + " cannot be read: " + error +
                     "; the built-in list is used");
    AnalyticsHelper::GameScreen::TrackLevelsConfigDictionaryParseError(locale_, source);
  }
  std::string path = "Levels/" + locale_ + "/words_list";
  auto text = kiln::Resources::LoadText(path);
  if (!text) kiln::Log::Error(std::string(Tag) + "The built-in word list " + path + " is missing");
  // A missing resource goes on as an empty text, so it passes through the same check for an empty
  // set.
  AddWordsToDictionary(set, text ? *text : std::string());
}

void LocaleLevelsSettings::AddWordsToDictionary(WordSet& set, std::string_view text) {
  set.Assign(text);
  if (set.Empty()) AnalyticsHelper::GameScreen::TrackLevelsConfigDictionaryIsEmpty(locale_, LastLoadedDictionaryUrl());
}

void LocaleLevelsSettings::ResetCurrentSimpleLevel() {
  Corvane::Models::Data::LevelInfo::SetSavedLevelInfo(LevelType::Simple, locale_, {-1, "", ""});
  Corvane::Models::Data::PlayerGameProgress::Instance().ResetCrosswordState(locale_);
  // The quest delay is kept per language: this language's, not the current one's.
  kiln::PlayerPrefs::SetInt(Corvane::Models::Data::PlayerPrefsKeys::QuestCurrentDelayStartsFromLevelInLocale(locale_),
                            -1);
  kiln::PlayerPrefs::Save();
}

void LocaleLevelsSettings::ResetCurrentDailyLevel() {
  Corvane::Models::Data::LevelInfo::SetSavedLevelInfo(LevelType::DailyLevel, locale_, {-1, "", ""});
  auto& progress = Corvane::Models::Data::PlayerGameProgress::Instance();
  progress.ResetDailyLevelCrosswordState(locale_);
  // This language's daily-level record, whatever language the player uses now.
  auto record = progress.DailyLevelInfoWithLocale(locale_);
  record.ResetLevel();
  // The record above is a copy, so the reset takes effect only when it is written back here.
  progress.SetDailyLevelInfo(locale_, record);
}

void LocaleLevelsSettings::ResetCurrentLevels() {
  ResetCurrentSimpleLevel();
  ResetCurrentDailyLevel();
}

// A refused code gives an empty path, which the callers test for: LoadLevels stops, and
// UsesDownloadedFile answers false, so that language is served from the built-in resources. A
// folder that cannot be created is logged but its path is still returned.
fs::path LocaleLevelsSettings::LevelsAndDictionaryDirectory() const {
  if (!kiln::ZipArchive::IsBareName(locale_)) {
    kiln::Log::Error(std::string(Tag) + "The language code \"" + locale_ + "\" is not a folder name");
    return {};
  }
  fs::path folder = fs::path(kiln::Application::PersistentDataPath()) / kLevelsFolderName / locale_;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) kiln::Log::Error(std::string(Tag) + "Cannot create " + folder.string() + ": " + ec.message());
  return folder;
}

fs::path LocaleLevelsSettings::LevelsFilePath() const {
  fs::path folder = LevelsAndDictionaryDirectory();
  // An empty folder is passed on as it is: joined with the file name it would become the relative
  // path "levels.txt", looked up in the working directory.
  return folder.empty() ? folder : folder / kLevelsFileName;
}

fs::path LocaleLevelsSettings::DictionaryFilePath() const {
  fs::path folder = LevelsAndDictionaryDirectory();
  return folder.empty() ? folder : folder / kDictionaryFileName;
}

// Stored under the remote key, such as "levels_en". The empty default means nothing was downloaded
// yet, which for the levels and dictionary addresses makes UsesDownloadedFile answer false.
std::string LocaleLevelsSettings::LastLoadedArchiveUrl() const {
  return kiln::PlayerPrefs::GetString(PlayerPrefsKeys::LocaleLevelsSettingsLastLoadedArchiveUrl(keyRemoteConfig_), "");
}
std::string LocaleLevelsSettings::LastLoadedLevelsUrl() const {
  return kiln::PlayerPrefs::GetString(PlayerPrefsKeys::LocaleLevelsSettingsLastLoadedLevelsUrl(keyRemoteConfig_), "");
}
std::string LocaleLevelsSettings::LastLoadedDictionaryUrl() const {
  return kiln::PlayerPrefs::GetString(PlayerPrefsKeys::LocaleLevelsSettingsLastLoadedDictionaryUrl(keyRemoteConfig_),
                                      "");
}
void LocaleLevelsSettings::LastLoadedArchiveUrl(const std::string& url) {
  kiln::PlayerPrefs::SetString(PlayerPrefsKeys::LocaleLevelsSettingsLastLoadedArchiveUrl(keyRemoteConfig_), url);
}
void LocaleLevelsSettings::LastLoadedLevelsUrl(const std::string& url) {
  kiln::PlayerPrefs::SetString(PlayerPrefsKeys::LocaleLevelsSettingsLastLoadedLevelsUrl(keyRemoteConfig_), url);
}
void LocaleLevelsSettings::LastLoadedDictionaryUrl(const std::string& url) {
  kiln::PlayerPrefs::SetString(PlayerPrefsKeys::LocaleLevelsSettingsLastLoadedDictionaryUrl(keyRemoteConfig_), url);
}

}  // namespace Corvane::Models::Data::Settings::GamePlay::Levels
