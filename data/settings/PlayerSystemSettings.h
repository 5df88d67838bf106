#pragma once
// The device-side choices and counters of the player: language, sound and music,
// session number, social links and flags, per-level tutorial messages. Nothing is
// held in memory but the event and the cached language list; every value lives in
// the preferences store and every write flushes it. The language operations are
// static so the start-up can use them before the settings registry exists.
#include <string>
#include <vector>

#include "data/settings/BaseSettings.h"
#include "engine/Event.h"
#include "online/social/SocialPlatform.h"

namespace Corvane::Models::Data::Settings {

class PlayerSystemSettings : public Base::BaseSettings {
 public:
  static constexpr const char* kLocaleName = "_localeNamePlayerSystemSettings";
  static constexpr const char* kSoundActivity = "_soundActivityPlayerSystemSettings";
  static constexpr const char* kMusicActivity = "_musicActivityPlayerSystemSettings";
  static constexpr const char* kSessionNumberParameterName = "_SessionNumber";
  // {0}: the platform's short code ("fb", "vk", "gp").
  static constexpr const char* kIsSocialNetworkLinkedPropertyName = "_IsSocialNetworkLinked_{0}";
  static constexpr const char* kSocialSyncEnabled = "_SocialSyncEnabled";
  // {0}: level number, {1}: language code.
  static constexpr const char* kLevelMessageTutorialShownPropertyName = "_LevelMessageTutorialShown_{0}_{1}";
  static constexpr const char* kReceiveSocialLoginBonusPropertyName = "_IsReceiveSocialLoginBonus";

  // The stored language code; when none is stored, the device language's code,
  // which is stored then. Whether the game has that language is not checked here.
  static std::string LocaleName();
  // Stores the code and switches the localization to its language (when a
  // localization controller exists).
  static void LocaleName(const std::string& code);
  // Stores the code and flushes, leaving the localization as it is.
  static void SetLocalName(const std::string& code);
  // The codes of the localization controller's languages, in its order; computed
  // once and kept for the run. Empty (and not kept) while no controller exists.
  static const std::vector<std::string>& AllLocales();

  // True when the key is absent or holds 1; any other stored integer is false.
  static bool GetState(const std::string& key, bool defaultValue);
  // Stores 1 or 0 and flushes.
  static void SetState(const std::string& key, bool value);

  bool SoundActivity() const;
  void SoundActivity(bool value);
  bool MusicActivity() const;
  void MusicActivity(bool value);

  // kSessions started before this one; 0 on a new install.
  int SessionNumber() const;
  void SessionNumber(int value);

  bool IsSocialNetworkLinked(Corvane::Modules::Social::SocialPlatform platform) const;
  void SetSocialNetworkLinked(Corvane::Modules::Social::SocialPlatform platform, bool linked);

  // The one-time social login bonus was granted: only a stored 1 reads as true.
  bool IsReceiveSocialLoginBonus() const;
  void IsReceiveSocialLoginBonus(bool value);

  // The social cloud sync is allowed; true until written.
  bool GetSocialAttach() const;
  // Stores the switch (flushed); raises OnSocialSyncChange only when notify is set.
  void SetSocialAttach(bool value, bool notify);

  // Per level and current language.
  bool IsLevelMessageTutorialShown(int levelId) const;
  void SetLevelMessageTutorialShown(int levelId, bool shown);

  kiln::Event<bool> OnSocialSyncChange;

 private:
  static std::string LevelMessageTutorialShownKey(int levelId);
  static std::string SocialNetworkLinkedKey(Corvane::Modules::Social::SocialPlatform platform);
};

}  // namespace Corvane::Models::Data::Settings
