/*
 * Keeps what is known about each remote config key: a downloaded JSON file in the settings folder,
 * the last URL with its new-config flag and version in PlayerPrefs, and the versions and texts
 * that ship with the build. File access goes through FileOf, which checks the key before it
 * becomes a path. Built-in data is loaded on first use into function-local statics and kept until
 * ResetLocalVersions. Those statics are shared without a lock, so calls must not overlap across
 * threads.
 */
#include "data/settings/RemoteConfigUtils.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

#include "data/FirebaseManager.h"
#include "data/PlayerPrefsKeys.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Text.h"
#include "foundation/PlayerPrefsExtensions.h"

namespace Corvane::Models::Data::Settings::Base {
namespace {

using Corvane::Modules::FirebaseServices::FirebaseManager;
using Corvane::Modules::FirebaseServices::RemoteConfigManager;
namespace fs = std::filesystem;

// Keys name files: only plain names may become one.
bool IsPlainName(const std::string& key) {
  // Both kinds of slash are refused on every platform, so a key such as "a/b" cannot point into
  // another folder, while "a.b" passes.
  return !key.empty() && key != "." && key != ".." && key.find_first_of("/\\") == std::string::npos;
}

fs::path Folder() {
  fs::path dir = RemoteConfigManager::SettingsDirectory();
  std::error_code ec;
  // With the error code overload a folder that cannot be created does not throw here; the read or
  // write that follows fails instead.
  fs::create_directories(dir, ec);
  return dir;
}

std::optional<fs::path> FileOf(const std::string& key) {
  if (!IsPlainName(key)) {
    kiln::Log::Error("[RemoteConfigUtils] refused config key as a file name: " + key);
    return std::nullopt;
  }
  return Folder() / (key + ".json");
}

// Returns the pointer by reference so that LocalVersions can set it and ResetLocalVersions can
// clear it. Null means not read yet, which differs from a table that was read and is empty.
std::map<std::string, int>*& Versions() {
  static std::map<std::string, int>* versions = nullptr;
  return versions;
}

// An entry without a value records that the resource was looked for and not found, so it is not
// looked for again.
std::map<std::string, std::optional<std::string>>& InBuildTexts() {
  static std::map<std::string, std::optional<std::string>> texts;
  return texts;
}

}  // namespace

bool RemoteConfigUtils::HasFile(const std::string& key) {
  auto file = FileOf(key);
  std::error_code ec;
  return file && fs::is_regular_file(*file, ec);
}

void RemoteConfigUtils::SaveFile(const std::string& key, const std::string& text) {
  auto file = FileOf(key);
  if (!file) return;
  // Written beside and renamed into place, so a crash never leaves half a file.
  std::string error;
  if (!kiln::WriteFileAtomically(*file, text, &error))
    kiln::Log::Error("[RemoteConfigUtils] could not save the config file of " + key + ": " + error);
}

std::string RemoteConfigUtils::GetFile(const std::string& key) {
  auto file = FileOf(key);
  if (!file) return {};
  // A refused key, a failed read and an empty file all give an empty string; HasFile tells a
  // missing file from an empty one.
  return kiln::ReadFile(*file).value_or(std::string());
}

void RemoteConfigUtils::DeleteFile(const std::string& key) {
  auto file = FileOf(key);
  if (!file) return;
  std::error_code ec;
  fs::remove(*file, ec);
}

void RemoteConfigUtils::DeleteConfigFile(BaseRemoteConfigSettings& config, bool withConfigUpdate) {
  RemoteConfigSetting setting;
  if (!config.GetRemoteConfigSetting(setting)) return;
  const std::string& key = setting.KeyRemoteConfig;
  // The two layers exclude each other within one call: when both a file and a cached value exist,
  // the first call deletes the file and a second one is needed to reach the cached value.
  if (HasFile(key)) {
    DeleteFile(key);
  } else if (RemoteConfigManager* manager = Manager(); manager && manager->HasInCache(key)) {
    manager->RemoveInCache(key);
  } else {
    // Nothing was removed, so the config is not updated even when withConfigUpdate is set.
    return;
  }
  if (withConfigUpdate) config.Update();
}

std::string RemoteConfigUtils::LastLoadedConfigUrl(const std::string& key) {
  return kiln::PlayerPrefs::GetString(PlayerPrefsKeys::RemoteConfigManagerLastLoadedConfigUrl(key), "");
}

void RemoteConfigUtils::SetLastLoadedConfigUrl(const std::string& key, const std::string& url) {
  kiln::PlayerPrefs::SetString(PlayerPrefsKeys::RemoteConfigManagerLastLoadedConfigUrl(key), url);
}

void RemoteConfigUtils::UpdateLoadedConfigInfo(const std::string& key, const std::string& url) {
  // A known URL returns before the flag is touched, so a config already marked as processed does
  // not become new again.
  if (kiln::Text::ToLower(LastLoadedConfigUrl(key)) == kiln::Text::ToLower(url)) return;
  SetLastLoadedConfigUrl(key, url);
  SetIsNewConfig(key, true);
  // Saves after both writes, because SetLastLoadedConfigUrl leaves flushing to a later call.
  kiln::PlayerPrefs::Save();
}

bool RemoteConfigUtils::IsNewConfig(const std::string& key) {
  return Corvane::Utils::PlayerPrefsExtensions::GetBool(PlayerPrefsKeys::RemoteConfigManagerIsNewConfig(key), false);
}

void RemoteConfigUtils::SetIsNewConfig(const std::string& key, bool value) {
  Corvane::Utils::PlayerPrefsExtensions::SetBool(PlayerPrefsKeys::RemoteConfigManagerIsNewConfig(key), value);
}

int RemoteConfigUtils::GetVersionUrl(const std::string& key) {
  return kiln::PlayerPrefs::GetInt(kVersionUrlKeyPrefix + key, 0);
}

void RemoteConfigUtils::SetVersionUrl(const std::string& key, int version) {
  kiln::PlayerPrefs::SetInt(kVersionUrlKeyPrefix + key, version);
  kiln::PlayerPrefs::Save();
}

const std::map<std::string, int>& RemoteConfigUtils::LocalVersions() {
  auto*& versions = Versions();
  if (!versions) {
    // The empty map is put in place before reading, so a missing or broken table is logged once
    // and not read again until a reset.
    versions = new std::map<std::string, int>();
    if (auto text = kiln::Resources::LoadText("Settings/ConfigVersions")) {
      kiln::Json json = kiln::ParseJson(*text);
      if (json.is_object()) {
        for (auto& [key, value] : json.items())
          if (value.is_number_integer()) (*versions)[key] = value.get<int>();
      } else {
        kiln::Log::Error("[RemoteConfigUtils] the version table Settings/ConfigVersions does not parse; every key has version 0");
      }
    } else {
      kiln::Log::Error("[RemoteConfigUtils] the version table Settings/ConfigVersions is missing; every key has version 0");
    }
  }
  return *versions;
}

void RemoteConfigUtils::ResetLocalVersions() {
  // Frees the map that LocalVersions handed out by reference, and the clear below frees the texts
  // behind InBuildText pointers, so neither may be held across this call.
  delete Versions();
  Versions() = nullptr;
  InBuildTexts().clear();
}

const std::string* RemoteConfigUtils::InBuildText(const std::string& path) {
  auto& texts = InBuildTexts();
  auto it = texts.find(path);
  // Map nodes do not move, so pointers returned earlier stay valid while more texts are added.
  if (it == texts.end()) it = texts.emplace(path, kiln::Resources::LoadText(path)).first;
  return it->second ? &*it->second : nullptr;
}

int RemoteConfigUtils::GetLocalVersion(const std::string& key) {
  const auto& table = LocalVersions();
  auto it = table.find(key);
  return it == table.end() ? kDefaultConfigVersion : it->second;
}

bool RemoteConfigUtils::IsVersionEquals(const std::string& key, const std::string& url) {
  std::string path = url.substr(0, url.find_first_of("?#"));
  static const std::regex pattern("_v(\\d*)\\.json$", std::regex::icase);
  std::smatch match;
  int local = GetLocalVersion(key);
  // For "a_v12.json?x=1" the path is "a_v12.json" and the digits are "12", which match only local
  // version 12.
  if (!std::regex_search(path, match, pattern)) return local == 0;
  std::string digits = match[1].str();
  if (digits.empty()) return local == 0;
  // Many digits cannot name a build's version; they never match.
  if (digits.size() > 9) return false;
  // At most nine digits get here, so the value fits an int and stoi cannot throw. Leading zeros do
  // not matter: "007" equals 7.
  return std::stoi(digits) == local;
}

bool RemoteConfigUtils::IsAbsoluteUri(const std::string& text) {
  // scheme "://" authority, then path, query and fragment; no blanks or controls.
  static const std::regex uri("^[A-Za-z][A-Za-z0-9+.-]*://[^\\s/?#@]+(@[^\\s/?#]+)?(/[^\\s?#]*)?(\\?[^\\s#]*)?(#\\S*)?$");
  // The length limit comes before the regex, since common std::regex implementations recurse
  // deeper as the text grows.
  if (text.empty() || text.size() > 8192) return false;
  // Read as unsigned, because UTF-8 bytes above 0x7f would be negative in a signed char and be
  // refused as controls.
  for (unsigned char c : text)
    if (c < 0x21 || c == 0x7f) return false;
  return std::regex_match(text, uri);
}

Corvane::Modules::FirebaseServices::RemoteConfigManager* RemoteConfigUtils::Manager() {
  return FirebaseManager::Instance()->RemoteConfigManager();
}

std::string RemoteConfigUtils::RemoteValue(const std::string& key) {
  auto* manager = Manager();
  return manager ? manager->GetValue(key) : std::string();
}

void RemoteConfigUtils::OverwriteConfigByInBuildData(BaseRemoteConfigSettings& config) {
  RemoteConfigSetting setting;
  if (!config.GetRemoteConfigSetting(setting)) {
    kiln::Log::Error("Not possible to overwrite config: RemoteConfigSetting didn't exist");
    return;
  }
  // Without a built-in resource the config keeps its present values and nothing is logged.
  if (const std::string* text = InBuildText(setting.PathLocaleFile())) config.ApplyJson(*text);
}

}  // namespace Corvane::Models::Data::Settings::Base
