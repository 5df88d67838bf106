/*
 * Turns what happens in the game into analytics events, user properties and stored counters.
 * Initialize builds the aggregator, starts AppsFlyer and then the ad analyst; Start asks for a
 * device id, which travels over the main thread and the Firebase check to SetId and on to the
 * remote configuration. Report methods hand their parameters to aggregator_, so Initialize has to
 * run before them. Level reports also share PlayerPrefs values kept per level type:
 * TrackStartLevel clears them, play adds to them and TrackCompleteLevel reads them. The one-second
 * counters in levelTimeCounters_ supply the play time.
 */
#include "analytics/AnalyticsController.h"

#include <cmath>
#include <iterator>

#include "analytics/AdsProviderAnalyst.h"
#include "analytics/RevenueInfo.h"
#include "analytics/attribution/CompositeDateAttributeArray.h"
#include "analytics/attribution/IntegerDateAttributeArray.h"
#include "analytics/attribution/StringAttribute.h"
#include "analytics/providers/AnalyticsServicesSettings.h"
#include "analytics/segmentation/Segment.h"
#include "data/FirebaseManager.h"
#include "data/PlayerPrefsKeys.h"
#include "data/settings/GameSettings.h"
#include "engine/Dispatcher.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweening.h"
#include "foundation/StringExtensions.h"
#include "game/GameScreenController.h"
#include "game/crossword/CrosswordController.h"
#include "game/crossword/mechanics/base/BaseConfiguredCrosswordMechanics.h"
#include "online/GameSaveData.h"
#include "sdk/analytics/AppMetrica.h"
#include "sdk/crashlytics/Crashlytics.h"
#include "shell/TimerController.h"
#include "shell/dialogs/DialogsManager.h"
#include "shell/screens/GameScreenHelper.h"
#include "shell/screens/ScreensRouter.h"

namespace Corvane::Modules::Analytics {

using Corvane::Models::Data::PlayerPrefsKeys;
using Corvane::Models::Data::Settings::GameSettings;
using Corvane::Modules::Segmentation::AttributeNames;
using Corvane::Modules::Segmentation::Segment;
using kiln::PlayerPrefs;

namespace {

// Logs the attribution service's purchase-validation answers.
class ValidateReceiptLog : public AppsFlyerSDK::IAppsFlyerValidateReceipt {
 public:
  // Both answers end in the log; neither changes a counter, a property or an attribute here.
  void DidFinishValidateReceipt(const std::string& result) override {
    kiln::Log::Info("[AnalyticsController] purchase validated: " + result);
  }
  void DidFinishValidateReceiptWithError(const std::string& error) override {
    kiln::Log::Warning("[AnalyticsController] purchase validation failed: " + error);
  }
};

// Lower and Snake are not interchangeable: their results become event names and parameter values,
// so swapping one for the other renames what is reported.
std::string Lower(std::string_view name) { return kiln::Text::ToLower(name); }
std::string Snake(std::string_view name) { return Corvane::Utils::StringExtensions::ToLower(name, "_", false); }

template <class E, size_t N>
std::string NameOf(E value, const char* const (&names)[N]) {
  // The enum's number picks the name, so a table must list its names in the enum's order. A value
  // past the end gives its number as text: 5 with a table of three names gives "5" instead of
  // reading outside the array.
  auto index = static_cast<size_t>(value);
  return index < N ? names[index] : std::to_string(index);
}

std::string ResourceTypeName(AnalyticsController::ResourceType type) {
  static const char* const names[] = {"GamePlay", "Reward", "IAP"};
  return NameOf(type, names);
}

std::string ResourceIdName(AnalyticsController::ResourceId id) {
  // A new id needs its name at the same position as in the enum; otherwise the ids after it are
  // reported under a neighbour's name.
  static const char* const names[] = {"DailyBonus", "Didera", "ExtraWords", "Level", "Chapter",
                                      "StarBox", "Social", "CoinsWords", "DailyLevelPotion", "DailyLevelIngredient",
                                      "DailyLevelChest", "ExtraCoinsOffer", "WelcomeGift", "Quest", "Prediction"};
  return NameOf(id, names);
}

// The mechanics a level report lists: those on the level and the configured ones, in
// the level's order, by snake-case name.
std::vector<std::string> MechanicsNames(const AnalyticsController::MechanicsList& mechanics) {
  using Corvane::Screens::Game::Crossword::Mechanics::Base::BaseConfiguredCrosswordMechanics;
  std::vector<std::string> names;
  // Null entries are skipped. A configured mechanic passes the test by its type alone, even when
  // ExistsAtLevel says no.
  for (const auto& m : mechanics)
    if (m && (m->ExistsAtLevel() || dynamic_cast<const BaseConfiguredCrosswordMechanics*>(m.get())))
      names.push_back(Snake(kiln::EnumName(m->GetCrosswordMechanics())));
  return names;
}

void AddMechanics(kiln::Json& parameters, const AnalyticsController::MechanicsList& mechanics) {
  auto names = MechanicsNames(mechanics);
  // With no names the key is left out altogether, so a report holds either a filled list or no
  // "mechanics" at all.
  if (!names.empty()) parameters["mechanics"] = names;
}

int LocalHour() { return kiln::DateTime::Now().Hour(); }

// The scene's singleton of that type when there is one; never makes one.
template <class T>
T* Existing() {
  // An object that exists but has not enrolled as the singleton yet is still found by its type, so
  // early calls during start-up work too.
  return T::IsNull() ? kiln::FindObjectOfType<T>() : T::Instance();
}

// The game screen while it is the current screen with a level on its board; null
// otherwise.
Corvane::Screens::Game::GameScreenController* ActiveGameScreen() {
  auto* router = Existing<Corvane::Screens::ScreensRouter>();
  if (!router) return nullptr;
  // The router can hold the game screen while another one is showing, so the current screen is
  // tested before the lookup.
  if (router->CurrentScreen().Value() != Corvane::Screens::Screen::Game) return nullptr;
  auto it = router->Screens.find(Corvane::Screens::Screen::Game);
  if (it == router->Screens.end()) return nullptr;
  auto* screen = dynamic_cast<Corvane::Screens::Game::GameScreenController*>(it->second.Get());
  if (!screen) return nullptr;
  auto* board = screen->crosswordController.Get();
  // Callers use CurrentLevelInfo() and the board's GetLevelInfo() without a test of their own.
  // These checks are what allows that, so keep them together with the non-null result.
  if (!board || !board->GetLevelInfo() || !screen->CurrentLevelInfo()) return nullptr;
  return screen;
}

// The services object's remote configuration; null without one (never made here).
Corvane::Modules::FirebaseServices::RemoteConfigManager* RemoteConfig() {
  // Null means either no services object or no configuration in it; callers treat both cases alike
  // and do nothing.
  auto* services = Existing<Corvane::Modules::FirebaseServices::FirebaseManager>();
  return services ? services->RemoteConfigManager() : nullptr;
}

bool HasActiveDialog() {
  auto* dialogs = Existing<Corvane::Dialogs::DialogsManager>();
  // Before a dialogs manager exists the answer is false, so play time can be counted without one.
  return dialogs && dialogs->HasActiveDialog();
}

kiln::Json SaveSummary(const Corvane::Modules::CloudSave::GameSaveData& record) {
  std::string levels;
  for (const auto& progress : record.LocaleProgresses) {
    // Two spaces separate the locales: en at level 12 and de at level 3 give "en-12  de-3".
    if (!levels.empty()) levels += "  ";
    levels += progress.Locale + "-" + std::to_string(progress.UnlockedLevelId);
  }
  kiln::Json summary{{"coins", std::to_string(record.CoinsCount)}, {"levels_sum", record.LevelsSum()}, {"levels", levels}};
  // Hints sit beside the fixed keys under their lower-case item type. If a type appears twice in
  // the record, the later count replaces the earlier one.
  for (const auto& hint : record.Hints) summary[Lower(hint.PlayerItemType)] = std::to_string(hint.HintCount);
  return summary;
}

}  // namespace

// Both are defined in this file, where the include makes AdsProviderAnalyst a complete type; a
// smart pointer that owns it needs that to destroy it.
AnalyticsController::AnalyticsController() = default;
AnalyticsController::~AnalyticsController() = default;

// Creation and identity.

void AnalyticsController::Initialize() {
  validateReceipt_ = std::make_shared<ValidateReceiptLog>();
  aggregator_ = std::make_unique<AnalyticsAggregator>();
  // The aggregator comes first because the steps after it register callbacks that end in methods
  // using aggregator_.
  aggregator_->Initialize();
  AppsFlyerInitialize();
  // The analyst is made after the attribution SDK has started, since its paid-impression handler
  // logs to that SDK's ad-revenue module.
  adsProviderAnalyst_ = std::make_unique<AdsProviderAnalyst>();
  adsProviderAnalyst_->Initialize();
}

void AnalyticsController::AppsFlyerInitialize() {
  // The key and host are configuration, never logged.
  const auto& services = AnalyticsServicesSettings::Instance();
  // Passing this makes the controller the receiver of the conversion and app-open callbacks
  // further down.
  AppsFlyerSDK::AppsFlyer::initSDK(services.AppsFlyerDevKey, "", this);
  // The host is set before startSDK so that the SDK's first requests already go there.
  AppsFlyerSDK::AppsFlyer::setHost("", services.AppsFlyerHost);
  AppsFlyerSDK::AppsFlyer::startSDK();
  AppsFlyerSDK::AppsFlyerAdRevenue::start();
}

void AnalyticsController::Start() {
  // The answer can arrive after the controller is gone, so the callbacks hold a Ref and test what
  // Get returns instead of capturing this.
  kiln::Ref<AnalyticsController> self = this;
  Io::AppMetrica::AppMetrica::RequestAppMetricaDeviceID([self](const std::string& deviceId, const std::string&) {
    // May come on the SDK's thread: only the id is kept here, the rest on the main one.
    kiln::Dispatcher::EnqueueOnMain([self, deviceId] {
      if (auto* controller = self.Get()) controller->OnDeviceIdComplete(deviceId);
    });
  });
}

void AnalyticsController::OnDeviceIdComplete(const std::string& deviceId) {
  // The id is stored before the next step is queued, because SetDeviceId and SetId take no
  // argument and read it from the member.
  appmetricaDeviceId_ = deviceId;
  kiln::Ref<AnalyticsController> self = this;
  kiln::Dispatcher::EnqueueOnMain([self] {
    if (auto* controller = self.Get()) controller->SetDeviceId();
  });
}

void AnalyticsController::SetDeviceId() {
  using Corvane::Modules::FirebaseServices::FirebaseManager;
  // SetId also writes to Crashlytics, so it waits for the Firebase dependency check. If that has
  // finished, the id is set now; otherwise OnInitialize triggers it.
  if (FirebaseManager::DependenciesCheckFinished) {
    SetId();
    return;
  }
  kiln::Ref<AnalyticsController> self = this;
  firebaseInitialized_ = FirebaseManager::OnInitialize.Add([self] {
    if (auto* controller = self.Get()) {
      // The subscription is dropped on the first report, so a second one does not set the id and
      // start the configuration fetch again.
      controller->firebaseInitialized_.Reset();
      controller->SetId();
    }
  });
}

void AnalyticsController::SetId() {
  // The same id goes to four places: a user property, the segment attribute, a Crashlytics key and
  // the Crashlytics user id. That lets crash reports and analytics be matched for one device.
  SetUserProperty("rl_am_device_id", appmetricaDeviceId_);
  using Quorvex::UserAttribution::Attributes::StringAttribute;
  if (auto* attribute = Segment::Instance().Get<StringAttribute>(AttributeNames::DeviceId))
    attribute->SetValue(appmetricaDeviceId_);
  Firebase::Crashlytics::Crashlytics::SetCustomKey("rl_am_device_id", appmetricaDeviceId_);
  Firebase::Crashlytics::Crashlytics::SetUserId(appmetricaDeviceId_);
  // The fetch comes last, after the id has been handed to the user properties and the segment
  // attribute.
  UpdateFirebaseConfigs();
}

void AnalyticsController::UpdateFirebaseConfigs() {
  using Corvane::Modules::FirebaseServices::FirebaseManager;
  if (!FirebaseManager::DependenciesCheckFinished) return;
  auto* remoteConfig = RemoteConfig();
  if (!remoteConfig) return;
  // With no sync begun there is nothing to wait for, and the fetch is made at once. With one
  // begun, the fetch waits for its finish report so that the two do not overlap.
  if (!remoteConfig->IsSyncStarted()) {
    OnRemoteConfigFinish();
    return;
  }
  kiln::Ref<AnalyticsController> self = this;
  // The handler ignores the success flag, so a failed sync leads to a fetch as well.
  remoteConfigFinished_ = remoteConfig->OnSyncFinish.Add([self](bool) {
    if (auto* controller = self.Get()) controller->OnRemoteConfigFinish();
  });
}

void AnalyticsController::OnRemoteConfigFinish() {
  // Dropping the subscription first makes this a single step per wait: a later sync does not come
  // back here by itself. On the direct path there may be nothing to drop.
  remoteConfigFinished_.Reset();
  if (auto* remoteConfig = RemoteConfig()) {
    remoteConfig->Fetch();
  }
}

void AnalyticsController::onConversionDataSuccess(const std::string& conversionData) {
  AppsFlyerSDK::AppsFlyer::AFLog("onConversionDataSuccess", conversionData);
  try {
    // Parsing sits inside the try because the text comes from outside the game and may not be
    // valid JSON.
    auto values = AppsFlyerSDK::AppsFlyer::CallbackStringToDictionary(conversionData);
    // A JSON string is unwrapped, since dump would keep its quotation marks; another value, such
    // as a number, is stored as its JSON text.
    auto text = [](const kiln::Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); };
    using Quorvex::UserAttribution::Attributes::StringAttribute;
    auto& segment = Segment::Instance();
    // The two fields are handled separately, so data with a campaign but no media source updates
    // the campaign and leaves the network attribute as it was.
    if (auto it = values.find("campaign"); it != values.end())
      if (auto* attribute = segment.Get<StringAttribute>(AttributeNames::kUASourceCampain))
        attribute->SetValue(text(it->second));
    if (auto it = values.find("media_source"); it != values.end())
      if (auto* attribute = segment.Get<StringAttribute>(AttributeNames::kUASourceNetwork))
        attribute->SetValue(text(it->second));
  } catch (const std::exception&) {
    // Conversion data that does not read leaves the attributes as they were.
  }
}

void AnalyticsController::onConversionDataFail(const std::string& error) {
  AppsFlyerSDK::AppsFlyer::AFLog("onConversionDataFail", error);
}
void AnalyticsController::onAppOpenAttribution(const std::string& attributionData) {
  AppsFlyerSDK::AppsFlyer::AFLog("onAppOpenAttribution", attributionData);
}
void AnalyticsController::onAppOpenAttributionFailure(const std::string& error) {
  AppsFlyerSDK::AppsFlyer::AFLog("onAppOpenAttributionFailure", error);
}

// User properties.

void AnalyticsController::SetSegment(const std::string& segments) {
  SetUserProperty("rl_fb_segment_keywords", segments);
}
void AnalyticsController::SetCoinsAmount(int coins) { SetUserProperty("rl_coins", coins); }
void AnalyticsController::SetHintCount(PlayerItem item, int amount) {
  // Just these three items have a count property; other items are dropped without a report, so
  // callers may pass any item.
  if (item != PlayerItem::Lightning && item != PlayerItem::Wand && item != PlayerItem::Rocket) return;
  SetUserProperty("rl_hint_" + Lower(kiln::EnumName(item)), amount);
}
void AnalyticsController::SetPiggyBankCoins(int coins) { SetUserProperty("rl_piggy_bank_coins", coins); }
void AnalyticsController::SetStarBoxStarsAmount(int stars) { SetUserProperty("rl_e_star_box_stars", stars); }
void AnalyticsController::SetIsTestUserProperty(bool isTest) { SetUserProperty("is_test", isTest); }
void AnalyticsController::SetExtraWordsCount(int count) { SetUserProperty("rl_extra_words_count", count); }
void AnalyticsController::SetMusicOn(bool on) { SetUserProperty("rl_music_on", on); }
void AnalyticsController::SetSoundOn(bool on) { SetUserProperty("rl_sound_on", on); }
void AnalyticsController::SetSocialFriendsCount(int count) { SetUserProperty("rl_social_friends", count); }
void AnalyticsController::SetDailyLevelChestKey(int keys) {
  // This goes through the aggregator's counter call, not through SetUserProperty, so no copy is
  // put into userProperties_.
  aggregator_->TrackPropertyCounter("rl_dl_total_chest_keys", keys);
}
void AnalyticsController::SetDailyLevelCompletePotions(int count) { SetUserProperty("rl_dl_complete_potions", count); }
void AnalyticsController::SetPiggyBankOpened() { aggregator_->TrackPropertyCounter("rl_piggy_bank_opened", 1); }
void AnalyticsController::SetCurrentLevelId(int levelId) {
  // The property setters around this one leave no entry in trackedEvents_; the level id and the
  // language do.
  Track("SetCurrentLevelId", std::to_string(levelId));
  SetUserProperty("rl_current_level_id", levelId);
}
void AnalyticsController::SetLanguage(const std::string& language) {
  Track("SetLanguage", language);
  SetUserProperty("rl_language", language);
}

// Install and A/B segment.

void AnalyticsController::TrackNewInstall() {
  Track("TrackNewInstall", "");
  aggregator_->TrackEvent("new_install");
  TrackNewInstallSegment();
}

void AnalyticsController::TrackNewInstallSegment() {
  // One draw feeds both the event name and the property, so the two agree. Calling this again
  // would draw anew and could move the player to another segment.
  int segment = kiln::Random::Range(0, 10);
  aggregator_->TrackEvent("new_install_" + std::to_string(segment));
  SetUserProperty("lr_ab_segment", segment);
}

void AnalyticsController::TrackABSegmentKeywords(const std::string& keywords) {
  Track("TrackABSegmentKeywords", keywords);
  // The event marks a change of keywords. Empty text and text equal to the stored one send
  // nothing, so a settings update that repeats the same keywords is not counted twice.
  if (!keywords.empty() && keywords != PlayerPrefs::GetString(PlayerPrefsKeys::kAbSegmentKeywords, "")) {
    PlayerPrefs::SetString(PlayerPrefsKeys::kAbSegmentKeywords, keywords);
    PlayerPrefs::Save();
    aggregator_->TrackEvent("ab_seg_" + keywords);
  }
  // The property is set on every call, even with unchanged or empty keywords, so it follows the
  // current settings while the stored text keeps the last non-empty ones.
  SetUserProperty("rl_ab_segment_keywords", keywords);
}

void AnalyticsController::SubscribeTrackAbSegment() {
  Track("SubscribeTrackAbSegment", "");
  kiln::Ref<AnalyticsController> self = this;
  // Assigning to the member replaces an earlier subscription, so calling this twice does not
  // double the reports. The keywords are read when the update comes, not when subscribing.
  abSegmentUpdate_ = GameSettings::Instance().SystemSettings.OnUpdate.Add([self] {
    if (auto* controller = self.Get()) controller->TrackABSegmentKeywords(GameSettings::Instance().SystemSettings.Keywords);
  });
}

// Retention, sessions and lifetime.

void AnalyticsController::TrackRetention() {
  Track("TrackRetention", "");
  kiln::DateTime now = kiln::DateTime::Now();
  // Starting from now makes a first run, or one whose stored date cannot be read, come out as day
  // 0.
  kiln::DateTime firstOpen = now;
  std::string stored = PlayerPrefs::GetString(PlayerPrefsKeys::kFirstOpenDate, "");
  bool parsed = false;
  if (!stored.empty()) {
    try {
      // The date is kept as the decimal text of its binary form; stoll throws on text that is no
      // number or is out of range, and the catch then leaves parsed false.
      firstOpen = kiln::DateTime::FromBinary(std::stoll(stored));
      parsed = true;
    } catch (const std::exception&) {
      kiln::Log::Error("[AnalyticsController] the first-open date does not read, taken as now: " + stored);
    }
  }
  if (!parsed) {
    // An unreadable date is overwritten as well, so the count starts over from today and the error
    // is not logged at each launch.
    PlayerPrefs::SetString(PlayerPrefsKeys::kFirstOpenDate, std::to_string(now.ToBinary()));
    PlayerPrefs::Save();
  }
  // The cast cuts off the fraction: 1.9 days after the first open is still day 1. Days are full
  // 24-hour spans from that moment, not calendar dates.
  const int days = static_cast<int>((now - firstOpen).TotalDays());
  const std::string loggedKey = PlayerPrefsKeys::IsRetentionDayLogged(days);
  // The mark belongs to this day count, so a second launch on the same day ends here, before the
  // events and the property.
  if (PlayerPrefs::GetInt(loggedKey, 0) > 0) return;
  // The loop stops at the first day not reached yet, so kTrackRetentionDays must be in ascending
  // order; a smaller day placed after a larger one could be missed.
  for (int day : kTrackRetentionDays) {
    if (days < day) break;
    aggregator_->TrackEvent("retention_day_" + std::to_string(day));
  }
  // The mark is set even when no listed day was reached, which keeps later launches of the same
  // day from repeating this work.
  PlayerPrefs::SetInt(loggedKey, 1);
  PlayerPrefs::Save();
  SetUserProperty("rl_retention_day", days);
}

void AnalyticsController::TrackMilestones(const std::vector<int>& thresholds, const char* lastKey, int count,
                                          const char* eventPrefix) {
  // The last stored count is the lower bound, which lets a jump cross several thresholds at once:
  // from 3 to 10 with thresholds 5, 10 and 20 sends 5 and 10. On the next call 10 < 10 is false,
  // so neither repeats.
  const int last = PlayerPrefs::GetInt(lastKey, 0);
  for (int threshold : thresholds)
    if (last < threshold && threshold <= count) aggregator_->TrackEvent(eventPrefix + std::to_string(threshold));
  // The mark follows count even when no threshold was crossed, and downwards too: after a lower
  // count, thresholds above it can fire again.
  PlayerPrefs::SetInt(lastKey, count);
  PlayerPrefs::Save();
}

void AnalyticsController::SetSessionsNumber(int count) {
  SetUserProperty("rl_sessions_number", count);
  // The thresholds come from the game settings, while the last count lives in PlayerPrefs, so a
  // threshold added later below the stored count is not sent afterwards.
  TrackMilestones(GameSettings::Instance().AnalyticsSettings.SessionNumberEvents, PlayerPrefsKeys::kLastLoggedSessionNumber,
                  count, "session_");
}

void AnalyticsController::SetTotalLifeTime(int seconds) {
  SetUserProperty("rl_total_lifetime", seconds);
  // Here the thresholds are in seconds, the same unit as the property, and the number becomes part
  // of the event name, as in life_time_600.
  TrackMilestones(GameSettings::Instance().AnalyticsSettings.TotalLifeTimeEvents,
                  PlayerPrefsKeys::kLastLoggedTotalLifeTime, seconds, "life_time_");
}

void AnalyticsController::SetAvgSessionLength(int seconds) { SetUserProperty("rl_avg_session_len", seconds); }

void AnalyticsController::TrackNewSession(NewSessionState state) {
  static const char* const names[] = {"default", "background"};
  aggregator_->TrackEvent("new_session", kiln::Json{{"state", NameOf(state, names)}});
}

// Play time.

void AnalyticsController::TryTrackLevelTime(LevelType levelType, bool track) {
  Track("TryTrackLevelTime", kiln::EnumName(levelType) + (track ? " true" : " false"));
  // There is at most one counter per level type. An entry whose sequence is no longer active is
  // treated as absent and is replaced below.
  auto it = levelTimeCounters_.find(levelType);
  const bool exists = it != levelTimeCounters_.end() && it->second.IsActive();
  // A request to start while a dialog is open does not start anything: it falls through to the
  // else branch, which pauses a running counter.
  if (track && !HasActiveDialog()) {
    if (exists) {
      // Resuming the existing sequence matters: a second one for the same type would add two
      // seconds for each second played.
      it->second.Play();
      return;
    }
    kiln::Sequence counter = kiln::Tweening::NewSequence();
    // Each loop waits one second and then adds 1 to the stored play time. The total lives in
    // PlayerPrefs, not in the sequence, so a level continued after a restart counts on from where
    // it was.
    counter.AppendInterval(1.0f).AppendCallback([levelType] {
      const std::string key = PlayerPrefsKeys::LevelInfoAnalyticPlayTime(levelType);
      PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key, 0) + 1);
      PlayerPrefs::Save();
    });
    // It loops without end until paused or killed, and in real time, so slowed or stopped game
    // time does not distort the play time.
    counter.SetLoops(-1).SetIgnoreTimeScale();
    levelTimeCounters_[levelType] = counter;
  } else if (exists) {
    // Pausing keeps the sequence for a later Play. With no counter there is nothing to stop, and
    // none is made.
    it->second.Pause();
  }
}

bool AnalyticsController::IsTrackingLevelTime(LevelType levelType) const {
  auto it = levelTimeCounters_.find(levelType);
  // A paused counter still has its entry in the map, so finding the entry is not enough; the
  // sequence must be playing.
  return it != levelTimeCounters_.end() && it->second.IsPlaying();
}

void AnalyticsController::StopTrackLevelTime() {
  Track("StopTrackLevelTime", "");
  // The level type comes from the level on the board. Away from the game screen the call does
  // nothing beyond the Track entry; PauseAllLevelTime works without a screen.
  if (auto* screen = ActiveGameScreen()) TryTrackLevelTime(screen->CurrentLevelInfo()->Type, false);
}

void AnalyticsController::ContinueTrackLevelTime() {
  Track("ContinueTrackLevelTime", "");
  // This goes through the dialog test in TryTrackLevelTime, so continuing while a dialog is still
  // open leaves the counter paused. If no counter exists yet, one is made.
  if (auto* screen = ActiveGameScreen()) TryTrackLevelTime(screen->CurrentLevelInfo()->Type, true);
}

void AnalyticsController::PauseAllLevelTime() {
  // The counters are paused and not erased, so the next start for a type resumes its own sequence.
  for (auto& [type, counter] : levelTimeCounters_)
    if (counter.IsActive()) counter.Pause();
}

void AnalyticsController::ResetLevelTime(LevelType levelType) {
  // Killing and erasing the sequence makes the next TryTrackLevelTime build a new one, so no part
  // of a second from the previous level carries over.
  if (auto it = levelTimeCounters_.find(levelType); it != levelTimeCounters_.end()) {
    if (it->second.IsActive()) it->second.Kill();
    levelTimeCounters_.erase(it);
  }
  // Every fresh start counts from 0, even the first of a run, so a level's
  // completion time is that level's alone.
  PlayerPrefs::SetInt(PlayerPrefsKeys::LevelInfoAnalyticPlayTime(levelType), 0);
  PlayerPrefs::Save();
}

void AnalyticsController::OnApplicationPause(bool paused) {
  aggregator_->TrackEvent("application_pause", "status", std::string(paused ? "True" : "False"));
  // Time in the background is not play time. On return the counter goes on just when the game
  // screen shows a level and no dialog is open.
  if (paused)
    StopTrackLevelTime();
  else
    ContinueTrackLevelTime();
}

// Level play.

void AnalyticsController::TrackLevelInfo(LevelType levelType, const std::string& language, int levelId,
                                         kiln::Json entry) {
  // The report nests language, level and entry: level 12 in en gives {"en": {"level_12": entry}}.
  // The entry can be an object or, as for the dictionary, a plain string.
  kiln::Json level = kiln::Json::object();
  level["level_" + std::to_string(levelId)] = std::move(entry);
  kiln::Json report = kiln::Json::object();
  report[language] = std::move(level);
  aggregator_->TrackEvent(levelType == LevelType::DailyLevel ? "daily_level_info" : "level_info", report);
}

void AnalyticsController::TrackLevelState(LevelType levelType, const std::string& language, int levelId,
                                          LevelInfoState state, const std::string& levelSource) {
  Track("TrackLevelState", kiln::EnumName(levelType) + " " + std::to_string(levelId) + " " + language + " " +
                               kiln::EnumName(state) + " " + levelSource);
  const bool daily = levelType == LevelType::DailyLevel;
  kiln::Json entry = {{"state", Lower(kiln::EnumName(state))}};
  // The source is sent with the start alone; in the other states the argument reaches just the
  // Track entry.
  if (state == LevelInfoState::Start) entry["level_source"] = levelSource;
  TrackLevelInfo(levelType, language, levelId, std::move(entry));

  using Quorvex::UserAttribution::Attributes::IntegerDateAttributeArray;
  if (state == LevelInfoState::Start) {
    // Start and Complete also feed the progression reports. A state that is neither ends with the
    // level_info event above.
    aggregator_->TrackProgressionStart(language, levelId);
  } else if (state == LevelInfoState::Complete) {
    aggregator_->TrackProgressionComplete(language, levelId);
    // A completed daily level raises its own counter, and below it goes to the daily attribute
    // instead of the general level count, so one completion adds to one attribute.
    if (daily) aggregator_->TrackPropertyCounter("rl_dl_complete_levels", 1);
    if (auto* levels =
            Segment::Instance().Get<IntegerDateAttributeArray>(daily ? AttributeNames::kDailyLevels : AttributeNames::kLevelsCount))
      levels->Apply(1);
  }
}

void AnalyticsController::ResetLevelParameters(LevelType levelType) {
  // The play time and the mark of the last found word have to go back to 0 together. With the mark
  // left at 40 and the time at 5, the next word would report -35 seconds.
  ResetLevelTime(levelType);
  PlayerPrefs::SetInt(PlayerPrefsKeys::LevelInfoAnalyticSpendCoins(levelType), 0);
  PlayerPrefs::SetString(PlayerPrefsKeys::LevelInfoAnalyticOpenDescriptionWords(levelType), "");
  PlayerPrefs::SetInt(PlayerPrefsKeys::SelectWordInfoAnalyticSecondsAfterLastFinding(levelType), 0);
  PlayerPrefs::SetInt(PlayerPrefsKeys::SelectWordInfoAnalyticIsHintUsed(levelType), 0);
  // Putting the item back to not activated keeps a hint used in the new level from being credited
  // to an offer made in the previous one.
  PlayerPrefs::SetString(PlayerPrefsKeys::TrackDeadlockHintAnalyticItem(levelType), kDeadlockNotActivated);
  PlayerPrefs::Save();
}

void AnalyticsController::TrackStartLevel(LevelType levelType, const std::string& language, int levelId,
                                          const MechanicsList& mechanics, int coinsLeft, LevelInfoState state) {
  Track("TrackStartLevel", kiln::EnumName(levelType) + " " + std::to_string(levelId) + " " + language + " " +
                               std::to_string(mechanics.size()) + " " + std::to_string(coinsLeft) + " " +
                               kiln::EnumName(state));
  // The reset runs before the counter starts, because it kills the type's counter. A level that is
  // continued skips it and keeps its time, spent coins and opened words.
  if (state == LevelInfoState::Start) ResetLevelParameters(levelType);
  TryTrackLevelTime(levelType, true);
  kiln::Json parameters{{"levels", levelId}};
  // Other states send the level number alone; language, coins, hour and mechanics describe a fresh
  // start.
  if (state == LevelInfoState::Start) {
    parameters["language"] = language;
    parameters["coins_left"] = coinsLeft;
    parameters["local_time"] = LocalHour();
    AddMechanics(parameters, mechanics);
  }
  aggregator_->TrackEvent("start_level", parameters);
}

void AnalyticsController::TrackCompleteLevel(LevelType levelType, const std::string& language, int levelId,
                                             const MechanicsList& mechanics, int coinsLeft) {
  Track("TrackCompleteLevel", kiln::EnumName(levelType) + " " + language + " " + std::to_string(levelId) + " " +
                                  std::to_string(mechanics.size()) + " " + std::to_string(coinsLeft));
  // The level is over: its counter stops here, so nothing after it is counted.
  if (auto it = levelTimeCounters_.find(levelType); it != levelTimeCounters_.end() && it->second.IsActive())
    it->second.Pause();
  // The play time and spent coins are what has gathered since the last reset of this level type.
  // The values are read and not cleared here; the next fresh start does that.
  kiln::Json parameters{{"language", language},
                        {"levels", levelId},
                        {"coins_left", coinsLeft},
                        {"local_time", LocalHour()},
                        {"complete_time", PlayerPrefs::GetInt(PlayerPrefsKeys::LevelInfoAnalyticPlayTime(levelType), 0)},
                        {"spend_coins", PlayerPrefs::GetInt(PlayerPrefsKeys::LevelInfoAnalyticSpendCoins(levelType), 0)}};
  std::string words = PlayerPrefs::GetString(PlayerPrefsKeys::LevelInfoAnalyticOpenDescriptionWords(levelType), "");
  // Empty text means no word was opened. Without this test the split below would produce a list
  // with one empty word.
  if (!words.empty()) {
    std::vector<std::string> list;
    size_t from = 0;
    // Each pass takes the text up to the next comma and goes on behind it; the last word has no
    // comma after it and is added after the loop. "cat,dog" gives cat in the loop, then dog from
    // position 4.
    for (size_t comma; (comma = words.find(',', from)) != std::string::npos; from = comma + 1)
      list.push_back(words.substr(from, comma - from));
    list.push_back(words.substr(from));
    parameters["open_description_words"] = list;
  }
  AddMechanics(parameters, mechanics);
  aggregator_->TrackEvent("complete_level", parameters);
}

void AnalyticsController::TrackSelectWord(LevelType levelType, const std::string& word, int levelId,
                                          Corvane::Screens::Game::SelectWordResult result, const std::string& language,
                                          const MechanicsList& mechanics) {
  Track("TrackSelectWord", kiln::EnumName(levelType) + " " + std::to_string(levelId) + " " + word + " " +
                               kiln::EnumName(result) + " " + language + " " + std::to_string(mechanics.size()));
  // The mark is the play time at which the last correct word was found. With mark 40 and play time
  // 55 the report says 15 seconds; time spent paused is not in it.
  const std::string markKey = PlayerPrefsKeys::SelectWordInfoAnalyticSecondsAfterLastFinding(levelType);
  const int mark = PlayerPrefs::GetInt(markKey, 0);
  const int playTime = PlayerPrefs::GetInt(PlayerPrefsKeys::LevelInfoAnalyticPlayTime(levelType), 0);
  kiln::Json parameters{{"words", word},
                        {"levels", levelId},
                        {"type", Snake(kiln::EnumName(result))},
                        {"language", language},
                        {"seconds_after_last_finding", playTime - mark}};
  AddMechanics(parameters, mechanics);
  // The hint details belong to correct words. A wrong try also leaves the mark alone, so the
  // seconds keep running until a word is really found.
  if (result == Corvane::Screens::Game::SelectWordResult::Correct) {
    parameters["open_letters"] = PlayerPrefs::GetInt(PlayerPrefsKeys::kSelectWordInfoAnalyticHaveHintedCharacters, 0) == 1;
    // The flag is set by TrackUseHint and stays until the level is started afresh, so it tells of
    // a hint anywhere in the level, not just for this word.
    parameters["found_after_any_hint"] =
        PlayerPrefs::GetInt(PlayerPrefsKeys::SelectWordInfoAnalyticIsHintUsed(levelType), 0) == 1;
    // The mark moves after the difference has been taken; moving it earlier would make every
    // correct word report 0 seconds.
    PlayerPrefs::SetInt(markKey, playTime);
    PlayerPrefs::Save();
  }
  aggregator_->TrackEvent("select_word", parameters);
}

void AnalyticsController::TrackSelectWordHintedCharacters(bool hadHintedCharacters) {
  // TrackSelectWord reads this for a correct word, so it has to be written before that call. The
  // key is shared by the level types and is not touched by ResetLevelParameters.
  PlayerPrefs::SetInt(PlayerPrefsKeys::kSelectWordInfoAnalyticHaveHintedCharacters, hadHintedCharacters ? 1 : 0);
  PlayerPrefs::Save();
}

void AnalyticsController::TrackLevelSpendCoins(LevelType levelType, int coins) {
  Track("TrackLevelSpendCoins", std::to_string(coins));
  const std::string key = PlayerPrefsKeys::LevelInfoAnalyticSpendCoins(levelType);
  // Amounts add up over the level: spending 25 and then 50 leaves 75 for the completion report.
  PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key, 0) + coins);
  PlayerPrefs::Save();
}

void AnalyticsController::TrackUseHintAdditional(int coinsLeft, int levelId, const std::string& language,
                                                 const MechanicsList& mechanics, HintSourceType source,
                                                 PlayerItem item) {
  // Any source other than Bought is reported as accumulation, here and in the event's type, so a
  // new HintSourceType would need its own case in both places.
  const char* sourceName = source == HintSourceType::Bought ? "Bought" : "Accumulation";
  Track("TrackUseHintAdditional", std::to_string(coinsLeft) + " " + std::to_string(levelId) + " " + language + " " +
                                      std::to_string(mechanics.size()) + " " + sourceName + " " + kiln::EnumName(item));
  kiln::Json parameters{{"coins_left", coinsLeft},
                        {"levels", levelId},
                        {"language", language},
                        {"type", source == HintSourceType::Bought ? "bought" : "accumulation"}};
  AddMechanics(parameters, mechanics);
  // The item is part of the event name, so each kind of item has its own event.
  aggregator_->TrackEvent("use_" + Snake(kiln::EnumName(item)), parameters);
}

void AnalyticsController::TrackUseHint(LevelType levelType, const std::string& language, int levelId,
                                       PlayerItem item) {
  Track("TrackUseHint", kiln::EnumName(levelType) + " " + language + " " + std::to_string(levelId) + " " +
                            kiln::EnumName(item));
  const std::string name = Lower(kiln::EnumName(item));
  // A hint is reported twice, as an event of its own with the level id and as an entry in the
  // level's info, both with the same lower-case name.
  aggregator_->TrackEvent("use_hint_" + name, "level_id", levelId);
  TrackLevelInfo(levelType, language, levelId, kiln::Json{{"use_hint", name}});
  // From now on, correct words of this level type are reported as found after a hint, until
  // ResetLevelParameters clears the flag.
  PlayerPrefs::SetInt(PlayerPrefsKeys::SelectWordInfoAnalyticIsHintUsed(levelType), 1);
  PlayerPrefs::Save();
}

void AnalyticsController::TrackUseZavaruZuvud(LevelType levelType, const std::string& language, int levelId) {
  Track("TrackUseZavaruZuvud", kiln::EnumName(levelType) + " " + language + " " + std::to_string(levelId));
  // The entry has the same shape as an ordinary hint's, but the hint-used flag is not set, so the
  // words found afterwards are not marked by this call.
  TrackLevelInfo(levelType, language, levelId, kiln::Json{{"use_hint", "didera"}});
}

void AnalyticsController::TrackOpenDictionary(LevelType levelType, const std::string& language, int levelId) {
  Track("TrackOpenDictionary", kiln::EnumName(levelType) + " " + language + " " + std::to_string(levelId));
  // The entry is a bare string here, not an object like the level's state and hint entries.
  TrackLevelInfo(levelType, language, levelId, "open_dictionary");
}

void AnalyticsController::TrackLevelOpenDescriptionWords(const std::string& word) {
  Track("TrackLevelOpenDescriptionWords", word);
  // The list is kept per level type, and the type comes from the board, so a word opened outside
  // an active level is not stored.
  auto* screen = ActiveGameScreen();
  if (!screen) return;
  const std::string key = PlayerPrefsKeys::LevelInfoAnalyticOpenDescriptionWords(screen->CurrentLevelInfo()->Type);
  std::string words = PlayerPrefs::GetString(key, "");
  // The comma is the separator TrackCompleteLevel splits on, so the first word goes in without
  // one. A word opened twice is listed twice.
  PlayerPrefs::SetString(key, words.empty() ? Lower(word) : words + "," + Lower(word));
  PlayerPrefs::Save();
}

void AnalyticsController::TrackStartConfiguredMechanics(CrosswordMechanics mechanics, const std::string& language,
                                                        int levelId) {
  Track("TrackStartConfiguredMechanics", kiln::EnumName(mechanics) + " " + language + " " + std::to_string(levelId));
  // The start and the later finding of a mechanic share one event name and differ in their
  // parameters: levels and language here, use and words_before_finding there.
  aggregator_->TrackEvent(Snake(kiln::EnumName(mechanics)) + "_info",
                          kiln::Json{{"levels", levelId}, {"language", language}});
}

void AnalyticsController::TrackConfiguredMechanicsOnFound(CrosswordMechanics mechanics,
                                                          bool lastWordContainsMechanics) {
  Track("TrackConfiguredMechanicsOnFound", kiln::EnumName(mechanics) + (lastWordContainsMechanics ? " true" : " false"));
  auto* screen = ActiveGameScreen();
  // Without an active game screen the type selected in GameScreenHelper stands in, so the hint
  // flag can still be looked up.
  const LevelType type = screen ? screen->CurrentLevelInfo()->Type : Corvane::Screens::GameScreenHelper::SelectedLevelType;
  const bool hintUsed = PlayerPrefs::GetInt(PlayerPrefsKeys::SelectWordInfoAnalyticIsHintUsed(type), 0) == 1;
  int guessed = 0;
  if (screen)
    if (auto* board = screen->crosswordController.Get())
      guessed = static_cast<int>(board->GetLevelInfo()->Words.size()) - board->GetUnguessedWordsCount();
  // The count is the board's words less the unguessed ones, with the word just found already in
  // it. With 10 words and 6 unguessed, 4 are guessed; if the last one held the mechanic, 3 came
  // before it.
  aggregator_->TrackEvent(Snake(kiln::EnumName(mechanics)) + "_info",
                          kiln::Json{{"use", hintUsed ? "after_use_hint" : "without_use_hint"},
                                     {"words_before_finding", guessed - (lastWordContainsMechanics ? 1 : 0)}});
}

void AnalyticsController::TrackDeadlockHint(LevelType levelType, int levelId, const std::string& language,
                                            PlayerItem item) {
  Track("TrackDeadlockHint", kiln::EnumName(levelType) + " " + std::to_string(levelId) + " " + kiln::EnumName(item));
  // Storing the item's name opens the offer: TrackDeadlockHintUse compares the item used with this
  // text, so both must come from the same EnumName.
  PlayerPrefs::SetString(PlayerPrefsKeys::TrackDeadlockHintAnalyticItem(levelType), kiln::EnumName(item));
  aggregator_->TrackEvent("deadlock_hint", kiln::Json{{"levels", levelId},
                                                      {"language", language},
                                                      {"type", Snake(kiln::EnumName(item))}});
  kiln::Ref<AnalyticsController> self = this;
  // The key has the level type in it, so a check for one type does not replace the check of
  // another.
  const std::string timerKey = "DeadlockTimerCheck_" + kiln::EnumName(levelType);
  // A new offer replaces this controller's callback on a running check of the type.
  Corvane::Modules::Timer::TimerController::Instance()->PlayTimer(
      timerKey, kiln::TimeSpan(0, 0, kDeadlockCheckSeconds),
      [self](long long secondsLeft) {
        // The callback can outlive the controller, hence the Ref and the test before the call.
        if (auto* controller = self.Get()) controller->CheckDeadlockHintUse(secondsLeft);
      },
      deadlockChecks_[timerKey]);
}

void AnalyticsController::TrackDeadlockHintUse(LevelType levelType, PlayerItem item) {
  Track("TrackDeadlockHintUse", kiln::EnumName(levelType) + " " + kiln::EnumName(item));
  // The stored text has three kinds of state: not activated, the name of the offered item, and
  // used. Only the middle one, with the same item, counts as use of the offer.
  const std::string key = PlayerPrefsKeys::TrackDeadlockHintAnalyticItem(levelType);
  const std::string state = PlayerPrefs::GetString(key, kDeadlockNotActivated);
  if (state == kDeadlockNotActivated || state != kiln::EnumName(item)) return;
  aggregator_->TrackEvent("deadlock_hint", kiln::Json{{"use_after_showing", true}});
  // Marking it as used does two things: a second use of the item no longer matches and is not
  // reported, and the timer's check finds the offer taken up and stays silent.
  PlayerPrefs::SetString(key, kDeadlockItemUsed);
  PlayerPrefs::Save();
}

void AnalyticsController::CheckDeadlockHintUse(long long secondsLeft) {
  // Calls with time left are ignored, and so is exactly 0; the verdict falls on a negative value.
  if (secondsLeft >= 0) return;
  // The type is read from the board at this moment, so if the player has left the level, no
  // verdict is sent.
  auto* screen = ActiveGameScreen();
  if (!screen) return;
  const LevelType type = screen->CurrentLevelInfo()->Type;
  // A use has already been reported with true by TrackDeadlockHintUse, so a false here would
  // contradict it.
  if (PlayerPrefs::GetString(PlayerPrefsKeys::TrackDeadlockHintAnalyticItem(type), kDeadlockNotActivated) ==
      kDeadlockItemUsed)
    return;
  aggregator_->TrackEvent("deadlock_hint", kiln::Json{{"use_after_showing", false}});
}

void AnalyticsController::TrackDeadlockHelp(int levelId, DeadlockHelpReason reason) {
  // Any reason other than Timer is reported as mistakes; the same text goes to the record and the
  // event.
  const char* reasonName = reason == DeadlockHelpReason::Timer ? "timer" : "mistakes";
  Track("TrackDeadlockHelp", std::to_string(levelId) + " " + reasonName);
  aggregator_->TrackEvent("deadlock_help", kiln::Json{{"level_id", levelId}, {"reason", reasonName}});
}

void AnalyticsController::TrackTakeFreeInfo(LevelType levelType, int levelId,
                                            Corvane::Modules::Offers::ExtraCoinsOfferType type,
                                            const std::string& language, int coinsLeft) {
  Track("TrackTakeFreeInfo", kiln::EnumName(type));
  // The seconds before use are the play time gathered in this level so far, without the time spent
  // in dialogs that paused the counter.
  aggregator_->TrackEvent(
      "take_free_info",
      kiln::Json{{"levels", levelId},
                 {"type", Snake(kiln::EnumName(type))},
                 {"language", language},
                 {"seconds_before_use", PlayerPrefs::GetInt(PlayerPrefsKeys::LevelInfoAnalyticPlayTime(levelType), 0)},
                 {"coins_left", coinsLeft}});
}

// Resources.

void AnalyticsController::TrackResourceSink(PlayerItem item, int amount, ResourceType type, ResourceId source) {
  Track("TrackResourceSink",
        kiln::EnumName(item) + " " + std::to_string(amount) + " " + ResourceTypeName(type) + " " + ResourceIdName(source));
  // The record above keeps the names as written in the tables, while the aggregator gets them in
  // lower case, so DailyBonus is sent as dailybonus.
  aggregator_->TrackResourceSink(Lower(kiln::EnumName(item)), amount, Lower(ResourceTypeName(type)),
                                 Lower(ResourceIdName(source)));
}

void AnalyticsController::TrackResourceSource(PlayerItem item, int amount, ResourceType type, ResourceId source) {
  Track("TrackResourceSource",
        kiln::EnumName(item) + " " + std::to_string(amount) + " " + ResourceTypeName(type) + " " + ResourceIdName(source));
  aggregator_->TrackResourceSource(Lower(kiln::EnumName(item)), amount, Lower(ResourceTypeName(type)),
                                   Lower(ResourceIdName(source)));
}

void AnalyticsController::TrackResourceSource(PlayerItem item, int amount, ResourceType type,
                                              const std::string& sourceId) {
  Track("TrackResourceSource",
        kiln::EnumName(item) + " " + std::to_string(amount) + " " + ResourceTypeName(type) + " " + sourceId);
  // A source given as text is passed on as it is. Unlike the enum version it is not lowered, so
  // its spelling is the caller's choice.
  aggregator_->TrackResourceSource(Lower(kiln::EnumName(item)), amount, Lower(ResourceTypeName(type)), sourceId);
}

// Screens, dialogs and panels.

void AnalyticsController::TrackScreen(Corvane::Screens::Screen screen) {
  // The screen's name is part of the event name, so a new screen brings a new event without a
  // change here. Coming back to the game screen does not resume a paused counter;
  // ContinueTrackLevelTime or TrackStartLevel does.
  std::string name = Lower(kiln::EnumName(screen));
  Track("TrackScreen", name);
  // Play time counts only while the game screen shows.
  if (screen != Corvane::Screens::Screen::Game) PauseAllLevelTime();
  aggregator_->TrackEvent("screen_open_" + name);
}

void AnalyticsController::TrackGameScreenOnBack() {
  Track("TrackGameScreenOnBack", "");
  aggregator_->TrackEvent("game_screen_on_back");
}

void AnalyticsController::TrackShowDialog(Corvane::Dialogs::DialogType dialogType) {
  Track("TrackShowDialog", kiln::EnumName(dialogType));
  aggregator_->TrackEvent("show_dialog", "dialog", kiln::EnumName(dialogType));
}

void AnalyticsController::TrackShowMainPanel(Corvane::Screens::MainScreenPanel screenPanel) {
  Track("TrackShowMainPanel", kiln::EnumName(screenPanel));
  aggregator_->TrackEvent("show_main_panel", "main_panel", kiln::EnumName(screenPanel));
}

void AnalyticsController::TrackPrivacyPolicyClick() {
  Track("TrackPrivacyPolicyClick", "");
  aggregator_->TrackEvent("privacy_policy");
}

void AnalyticsController::TrackWordDescriptionClick(const std::string& language, const std::string& word) {
  Track("TrackWordDescriptionClick", language + " " + word);
  // The language is the parameter's name and the word its value, so clicks are grouped by
  // language.
  aggregator_->TrackEvent("word_description", language, word);
}

void AnalyticsController::TrackChaptersClick(int levelId) {
  Track("TrackChaptersClick", std::to_string(levelId));
  aggregator_->TrackEvent("chapters_click", "level_id", levelId);
}

void AnalyticsController::TrackStarBoxClick(bool boxReady) {
  Track("TrackStarBoxClick", boxReady ? "available" : "unavailable");
  aggregator_->TrackEvent("star_box_click", "state", std::string(boxReady ? "available" : "unavailable"));
}

void AnalyticsController::TrackChapterComplete(int chapterId) {
  Track("TrackChapterComplete", std::to_string(chapterId));
  // The id goes into the event name, not a parameter, so each chapter has an event of its own.
  aggregator_->TrackEvent("chapter_complete_" + std::to_string(chapterId));
}

void AnalyticsController::TrackExtraWordsGetClick() {
  Track("TrackExtraWordsGetClick", "");
  aggregator_->TrackEvent("extra_words_get_click");
}

void AnalyticsController::TrackExtraWordsDoubleClick() {
  Track("TrackExtraWordsDoubleClick", "");
  aggregator_->TrackEvent("extra_words_double_click");
}

void AnalyticsController::TrackPiggyBankOnMinValue() {
  Track("TrackPiggyBankOnMinValue", "");
  aggregator_->TrackEvent("piggy_bank_min_value");
}

void AnalyticsController::TrackPiggyBankOnMaxValue() {
  Track("TrackPiggyBankOnMaxValue", "");
  aggregator_->TrackEvent("piggy_bank_max_value");
}

void AnalyticsController::TrackPiggyBankOpen(int coins) {
  Track("TrackPiggyBankOpen", std::to_string(coins));
  aggregator_->TrackEvent("piggy_bank_open", kiln::Json{{"coins", coins}});
}

void AnalyticsController::TrackDailyLevelCompletePotion() {
  Track("TrackDailyLevelCompletePotion", "");
  aggregator_->TrackEvent("daily_complete_potion");
}

void AnalyticsController::TrackDailyLevelOpenChest(int keys) {
  Track("TrackDailyLevelOpenChest", std::to_string(keys));
  aggregator_->TrackEvent("daily_level_open_chest", kiln::Json{{"keys", keys}});
}

void AnalyticsController::TrackDailyLevelCollectStars(int stars) {
  Track("TrackDailyLevelCollectStars", std::to_string(stars));
  aggregator_->TrackEvent("daily_level_collect_stars", kiln::Json{{"stars", stars}});
}

void AnalyticsController::TrackDailyBonus(int session, const std::string& placementText, const std::string& bonusType,
                                          const std::string& rewardType) {
  Track("TrackDailyBonus", std::to_string(session) + " " + placementText + " " + bonusType + " " + rewardType);
  // The two types are lowered before sending; the placement text is sent as given.
  aggregator_->TrackEvent("daily_bonus", kiln::Json{{"session", session},
                                                    {"use_after", placementText},
                                                    {"category_type", Lower(bonusType)},
                                                    {"reward_type", Lower(rewardType)}});
}

// Ads.

void AnalyticsController::TrackRewardedVideoFinished(const std::string& placement) {
  Track("TrackRewardedVideoFinished", placement);
  aggregator_->TrackEvent("rewarded_finished", "placement", placement);
  // Besides the event, the finished video raises a lasting counter for the player, which the
  // placement reports below do not do.
  aggregator_->TrackPropertyCounter("rl_rewarded_video_finished", 1);
}

// These reports differ in name and event alone, so the macro writes them. #Operation puts the
// method's own name into the record, which keeps the two equal when a method is renamed.
#define KILN_PLACEMENT_REPORT(Operation, eventName)                         \
  void AnalyticsController::Operation(const std::string& placement) {     \
    Track(#Operation, placement);                                          \
    aggregator_->TrackEvent(eventName, "placement", placement);            \
  }
KILN_PLACEMENT_REPORT(TrackAudioAdsStart, "audio_rewarded_start")
KILN_PLACEMENT_REPORT(TrackAudioAdsHide, "audio_rewarded_hide")
KILN_PLACEMENT_REPORT(TrackAudioAdsFinished, "audio_rewarded_finished")
KILN_PLACEMENT_REPORT(TrackSurveyAdsStart, "survey_rewarded_start")
KILN_PLACEMENT_REPORT(TrackSurveyAdsFinished, "survey_rewarded_finished")
KILN_PLACEMENT_REPORT(TrackOfferWallAdsStart, "offer_wall_start")
KILN_PLACEMENT_REPORT(TrackOfferWallAdsFinished, "offer_wall_finished")
KILN_PLACEMENT_REPORT(TrackInterstitialFinished, "interstitial_finished")
KILN_PLACEMENT_REPORT(TrackAppOpenFinished, "app_open_finished")
KILN_PLACEMENT_REPORT(TrackBannerFinished, "banner_finished")
#undef KILN_PLACEMENT_REPORT

void AnalyticsController::TrackShowInterstitialAd(const std::string& placement) {
  Track("TrackShowInterstitialAd", placement);
  // Here the placement is the parameter's name with the value 1, unlike the finished reports,
  // where it is the value of "placement". The app-open version has the same shape.
  aggregator_->TrackEvent("show_interstitial", placement, 1);
}

void AnalyticsController::TrackShowAppOpenAdAd(const std::string& placement) {
  Track("TrackShowAppOpenAdAd", placement);
  aggregator_->TrackEvent("show_app_open", placement, 1);
}

// Prompts.

void AnalyticsController::TrackRateUsDialogAction(RateUsDialogAction action) {
  // The order must match RateUsDialogAction; a value beyond the table is sent as its number.
  static const char* const names[] = {"show", "rate", "later", "close"};
  Track("TrackRateUsDialogAction", NameOf(action, names));
  aggregator_->TrackEvent("rate_us_dialog_action", "action", NameOf(action, names));
}

void AnalyticsController::TrackExitDialogAction(ExitDialogAction action) {
  static const char* const names[] = {"show", "cancel", "quit"};
  Track("TrackExitDialogAction", NameOf(action, names));
  aggregator_->TrackEvent("quit_game_dialog", "action", NameOf(action, names));
}

void AnalyticsController::TrackTermsOfUseUrlClickAction(const std::string& linkKind) {
  Track("TrackTermsOfUseUrlClickAction", linkKind);
  aggregator_->TrackEvent("terms_use", "click_url", linkKind);
}

void AnalyticsController::TrackTermsOfUseAcceptAction() {
  Track("TrackTermsOfUseAcceptAction", "");
  // The empty value is a mere marker: the key alone says what was done, since there is nothing to
  // measure.
  aggregator_->TrackEvent("terms_use", kiln::Json{{"accept", ""}});
}

void AnalyticsController::UpdateDialogAcceptAction() {
  Track("UpdateDialogAcceptAction", "accept");
  aggregator_->TrackEvent("update", "update_dialog", std::string("accept"));
}

void AnalyticsController::UpdateDialogCloseAction() {
  Track("UpdateDialogCloseAction", "close");
  aggregator_->TrackEvent("update", "update_dialog", std::string("close"));
}

void AnalyticsController::UpdatePanelClickAction() {
  Track("UpdatePanelClickAction", "");
  aggregator_->TrackEvent("update", kiln::Json{{"update_panel", ""}});
}

// Social, online and the store.

void AnalyticsController::TrackSocialLogin(SocialAction action) {
  // Login and invite share the SocialAction enum, so a new action has to be added to both tables.
  static const char* const names[] = {"start", "complete", "canceled"};
  Track("TrackSocialLogin", NameOf(action, names));
  aggregator_->TrackEvent("social_login", "action", NameOf(action, names));
}

void AnalyticsController::TrackSocialInvite(SocialAction action) {
  static const char* const names[] = {"start", "complete", "canceled"};
  Track("TrackSocialInvite", NameOf(action, names));
  aggregator_->TrackEvent("social_invite", "action", NameOf(action, names));
}

void AnalyticsController::TrackRestoreGameData() {
  Track("TrackRestoreGameData", "");
  aggregator_->TrackEvent("restore_game_data");
}

void AnalyticsController::TrackCloudSaveRestore(const Corvane::Modules::CloudSave::GameSaveData& local,
                                                const Corvane::Modules::CloudSave::GameSaveData& cloud) {
  Track("TrackCloudSaveRestore", "");
  // Both sides are summed up the same way, so the state replaced and the state restored can be
  // compared field by field in one event.
  aggregator_->TrackEvent("cloud_save_restored", kiln::Json{{"local", SaveSummary(local)}, {"cloud", SaveSummary(cloud)}});
}

void AnalyticsController::TrackShopItemAction(const std::string& itemId, ShopItemAction action) {
  // Anything but Start counts as complete, so a further action would need its own case.
  const char* name = action == ShopItemAction::Start ? "start" : "complete";
  Track("TrackShopItemAction", itemId + " " + name);
  kiln::Json parameters = kiln::Json::object();
  // The item id is the outer key, which groups the actions by item: {"coins_pack": {"action":
  // "start"}}.
  parameters[itemId] = kiln::Json{{"action", name}};
  aggregator_->TrackEvent("shop_item", parameters);
}

void AnalyticsController::TrackIAPInitializationFailed(const std::string& reason) {
  Track("TrackIAPInitializationFailed", reason);
  aggregator_->TrackEvent("iap_init_failed", "reason", reason);
}

void AnalyticsController::TrackIAPPurchaseFailed(const std::string& reason) {
  Track("TrackIAPPurchaseFailed", reason);
  aggregator_->TrackEvent("iap_purchase_failed", "reason", reason);
}

void AnalyticsController::TrackIAP(const Purchasing::PurchaseEventArgs& purchase) {
  Track("TrackIAP", "");
  // A failure in reporting must not reach the purchase flow, so a standard exception ends here as
  // a warning. No parameter is recorded with Track, so the record shows that a purchase came, not
  // what it was.
  try {
    aggregator_->TrackIAP(purchase);
  } catch (const std::exception& e) {
    kiln::Log::Warning(std::string("[AnalyticsController] the purchase report failed: ") + e.what());
  }
}

// Notifications.

void AnalyticsController::TrackNotificationAuthorizeState(bool granted) {
  Track("TrackNotificationAuthorizeState", granted ? "true" : "false");
  // The state is sent as the text true or false, not as a JSON boolean.
  aggregator_->TrackEvent("notif_aurhorize_state", kiln::Json{{"state", granted ? "true" : "false"}});
}

void AnalyticsController::TrackOpenByLocalNotification(const std::string& notificationId) {
  Track("TrackOpenByLocalNotification", notificationId);
  aggregator_->TrackEvent("open_local_notif", kiln::Json{{"id", notificationId}});
}

// Revenue.

void AnalyticsController::TrackAdRevenuePaidEvent(::Ads::AdTypes adType, double revenue) {
  kiln::Ref<AnalyticsController> self = this;
  // The totals are read, added to and written back in several steps. Running this on the main
  // thread keeps two reports from mixing those steps and losing an amount.
  kiln::Dispatcher::EnqueueOnMain([self, adType, revenue] {
    auto* controller = self.Get();
    if (!controller) return;
    auto& aggregator = *controller->aggregator_;
    auto& totals = RevenueInfo::Instance();
    // The old total has to be read before the addition, because the threshold test below needs
    // both ends of the step.
    const double old = totals.TotalAdRevenue();
    totals.TotalAdRevenue(old + revenue);
    switch (adType) {
      case ::Ads::AdTypes::Banner:
        totals.BannerAdRevenue(totals.BannerAdRevenue() + revenue);
        aggregator.TrackCurrencyValueEvent("ad_revenue_banner", revenue, "USD");
        break;
      case ::Ads::AdTypes::Interstitial:
        totals.InterstitialAdRevenue(totals.InterstitialAdRevenue() + revenue);
        aggregator.TrackCurrencyValueEvent("ad_revenue_interstitial", revenue, "USD");
        break;
      case ::Ads::AdTypes::Rewarded:
        totals.RewardedAdRevenue(totals.RewardedAdRevenue() + revenue);
        aggregator.TrackCurrencyValueEvent("ad_revenue_rewarded", revenue, "USD");
        break;
      // Other kinds, such as app-open ads, have no sum or event of their own, but they are in the
      // total and in the common ad_revenue event.
      default:
        break;
    }
    aggregator.TrackCurrencyValueEvent("ad_revenue", revenue, "USD");
    // The total is read back instead of computed again, so the upper end of this step is the same
    // stored value that the next impression reads as old. Going from 0.98 to 1.01 passes a
    // threshold of 1.00 here and not again.
    const double now = totals.TotalAdRevenue();
    // A total that reaches a threshold exactly has passed it: old < T <= new, so
    // each threshold fires once, on the impression that first reaches it.
    for (const auto& threshold : GameSettings::Instance().AnalyticsSettings.RevenueEvents)
      if (old < threshold.Revenue && threshold.Revenue <= now) aggregator.TrackEvent(threshold.Event);
  });
}

// The record.

void AnalyticsController::Track(std::string operation, std::string value) {
  // The record is kept in memory and sends nothing; the actual report is a separate call to the
  // aggregator.
  trackedEvents_.push_back({std::move(operation), std::move(value)});
}

// Among these three overloads a string literal would pick the bool one, since a pointer converts
// to bool before it converts to std::string. Pass a std::string for text.
void AnalyticsController::SetUserProperty(const std::string& name, std::string value) {
  // The value is sent before it is moved into the map; the other way round the aggregator could
  // get an empty string.
  aggregator_->TrackProperty(name, value);
  userProperties_[name] = std::move(value);
}

void AnalyticsController::SetUserProperty(const std::string& name, int value) {
  aggregator_->TrackProperty(name, value);
  // The aggregator gets the number with its type, while the local copy is text, so that values of
  // different types fit into one map. A repeated name replaces the earlier value.
  userProperties_[name] = std::to_string(value);
}

void AnalyticsController::SetUserProperty(const std::string& name, bool value) {
  aggregator_->TrackProperty(name, value);
  userProperties_[name] = value ? "true" : "false";
}

}  // namespace Corvane::Modules::Analytics
