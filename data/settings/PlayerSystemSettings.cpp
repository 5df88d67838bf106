/*
 * Reads and writes the player's device-side choices straight through PlayerPrefs, with integers
 * standing for the flags. The language functions also work with the localization controller, which
 * may not exist yet, so they go through a helper that can return null. Keys that vary by platform,
 * level or language are built from templates by ReplaceFirst. Only the list of language codes is
 * kept in memory, tied to the engine's run number.
 */
#include "data/settings/PlayerSystemSettings.h"

#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "foundation/PlayerPrefsExtensions.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizationHelper.h"
#include "online/social/SocialNetworkExtention.h"

namespace Corvane::Models::Data::Settings {

namespace {

using Extensions::Localization::ILocalizationController;
using Extensions::Localization::LocalizationHelper;
using kiln::PlayerPrefs;

// The controller of the localization singleton, without creating the singleton.
ILocalizationController* LocalizationControllerOrNull() {
  // Instance() is reached only after this test, because asking for it would create the singleton.
  // The controller itself can still be null, so callers check the result.
  if (Extensions::Localization::Localization::IsNull()) return nullptr;
  return Extensions::Localization::Localization::Instance()->Controller();
}

// Replaces one occurrence only, and returns the text unchanged when the placeholder is absent.
std::string ReplaceFirst(std::string text, std::string_view placeholder, const std::string& value) {
  auto at = text.find(placeholder);
  if (at != std::string::npos) text.replace(at, placeholder.size(), value);
  return text;
}

std::vector<std::string>& CachedLocales() {
  static std::vector<std::string> locales;
  return locales;
}

// Cached for the run: a new engine (a new run, or a new test) computes it again.
bool& LocalesCached() {
  static bool cached = false;
  static long long run = 0;
  long long current = kiln::Engine::HasCurrent() ? kiln::Engine::Current().RunId() : 0;
  // A changed run number empties the list together with the flag, so codes of an earlier run are
  // not mixed with new ones. With no current engine the number counts as 0.
  if (run != current) {
    run = current;
    cached = false;
    CachedLocales().clear();
  }
  // Returned by reference so that AllLocales can set the flag through the same call that checks
  // it.
  return cached;
}

}  // namespace

// A read that can write: the first call with nothing stored saves the device language's code, and
// later calls return that code even if the device language changes.
std::string PlayerSystemSettings::LocaleName() {
  std::string code = PlayerPrefs::GetString(kLocaleName);
  if (!code.empty()) return code;
  code = LocalizationHelper::GetLanguageCode(LocalizationHelper::GetSystemLanguage());
  SetLocalName(code);
  return code;
}

void PlayerSystemSettings::LocaleName(const std::string& code) {
  // Stored before the switch, so code that runs during SetLanguage and reads LocaleName() already
  // gets the new code.
  SetLocalName(code);
  if (auto* controller = LocalizationControllerOrNull())
    controller->SetLanguage(LocalizationHelper::GetLanguage(code));
}

void PlayerSystemSettings::SetLocalName(const std::string& code) {
  PlayerPrefs::SetString(kLocaleName, code);
  PlayerPrefs::Save();
}

// The reference is to a shared list that is cleared when the run changes; copy it to keep the
// codes longer.
const std::vector<std::string>& PlayerSystemSettings::AllLocales() {
  auto& locales = CachedLocales();
  if (LocalesCached()) return locales;
  auto* controller = LocalizationControllerOrNull();
  if (!controller) return locales;  // empty; a later call with a controller fills it
  for (auto language : controller->GetLanguagesList()) locales.push_back(LocalizationHelper::GetLanguageCode(language));
  // Set only after the list is filled from a controller. A controller that reports no languages is
  // cached as an empty list as well.
  LocalesCached() = true;
  return locales;
}

bool PlayerSystemSettings::GetState(const std::string& key, bool defaultValue) {
  // The default applies only when the key is absent. A stored 2 reads as false, whatever the
  // default.
  return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PlayerSystemSettings::SetState(const std::string& key, bool value) {
  PlayerPrefs::SetInt(key, value ? 1 : 0);
  PlayerPrefs::Save();
}

// Sound and music both default to true, so they are on until the player's choice is stored.
bool PlayerSystemSettings::SoundActivity() const { return GetState(kSoundActivity, true); }
void PlayerSystemSettings::SoundActivity(bool value) { SetState(kSoundActivity, value); }
bool PlayerSystemSettings::MusicActivity() const { return GetState(kMusicActivity, true); }
void PlayerSystemSettings::MusicActivity(bool value) { SetState(kMusicActivity, value); }

int PlayerSystemSettings::SessionNumber() const { return PlayerPrefs::GetInt(kSessionNumberParameterName, 0); }

// Stores the number as given; counting up is left to the caller.
void PlayerSystemSettings::SessionNumber(int value) {
  PlayerPrefs::SetInt(kSessionNumberParameterName, value);
  PlayerPrefs::Save();
}

// For the platform code "fb" the key is "_IsSocialNetworkLinked_fb", so each platform has its own
// flag.
std::string PlayerSystemSettings::SocialNetworkLinkedKey(Corvane::Modules::Social::SocialPlatform platform) {
  return ReplaceFirst(kIsSocialNetworkLinkedPropertyName, "{0}",
                      Corvane::Modules::Social::SocialNetworkExtention::StringValue(platform));
}

bool PlayerSystemSettings::IsSocialNetworkLinked(Corvane::Modules::Social::SocialPlatform platform) const {
  // Any positive number counts as linked here, unlike the flags that accept only 1.
  return PlayerPrefs::GetInt(SocialNetworkLinkedKey(platform), 0) > 0;
}

void PlayerSystemSettings::SetSocialNetworkLinked(Corvane::Modules::Social::SocialPlatform platform, bool linked) {
  PlayerPrefs::SetInt(SocialNetworkLinkedKey(platform), linked ? 1 : 0);
  PlayerPrefs::Save();
}

bool PlayerSystemSettings::IsReceiveSocialLoginBonus() const {
  return PlayerPrefs::GetInt(kReceiveSocialLoginBonusPropertyName, 0) == 1;
}

void PlayerSystemSettings::IsReceiveSocialLoginBonus(bool value) {
  PlayerPrefs::SetInt(kReceiveSocialLoginBonusPropertyName, value ? 1 : 0);
  PlayerPrefs::Save();
}

bool PlayerSystemSettings::GetSocialAttach() const {
  return Corvane::Utils::PlayerPrefsExtensions::GetBool(kSocialSyncEnabled, true);
}

void PlayerSystemSettings::SetSocialAttach(bool value, bool notify) {
  Corvane::Utils::PlayerPrefsExtensions::SetBool(kSocialSyncEnabled, value);
  // Raised after the write, so a handler that calls GetSocialAttach reads the new value. It is
  // raised even when the value did not change.
  if (notify) OnSocialSyncChange.Raise(value);
}

// Level 12 with the code "en" gives "_LevelMessageTutorialShown_12_en". The language is read at
// each call, so after a switch of language the same level has a separate flag. Through
// LocaleName(), even a query may store the device language.
std::string PlayerSystemSettings::LevelMessageTutorialShownKey(int levelId) {
  std::string key = ReplaceFirst(kLevelMessageTutorialShownPropertyName, "{0}", std::to_string(levelId));
  return ReplaceFirst(std::move(key), "{1}", LocaleName());
}

bool PlayerSystemSettings::IsLevelMessageTutorialShown(int levelId) const {
  return PlayerPrefs::GetInt(LevelMessageTutorialShownKey(levelId), 0) == 1;
}

void PlayerSystemSettings::SetLevelMessageTutorialShown(int levelId, bool shown) {
  PlayerPrefs::SetInt(LevelMessageTutorialShownKey(levelId), shown ? 1 : 0);
  PlayerPrefs::Save();
}

}  // namespace Corvane::Models::Data::Settings
