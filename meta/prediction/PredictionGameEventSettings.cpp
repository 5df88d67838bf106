/*
 * Decides when the prediction is offered, draws its quotes and keeps its cooldown. Two things live
 * in the prefs service: the cooldown end, which IsCooldownActiveForPredictionOpen compares with
 * the current UTC time, and the quote rotation, which GetRandomQuote advances.
 * PredictionRewardReceived writes a new end and then starts a timer from it; Initialize starts
 * that timer again after a restart. Update checks each layered configuration and begins a new
 * quote pass when the configuration is new.
 */
#include "meta/prediction/PredictionGameEventSettings.h"

#include <algorithm>

#include "analytics/attribution/IntegerDateAttributeArray.h"
#include "analytics/segmentation/AttributeNames.h"
#include "analytics/segmentation/Segment.h"
#include "data/PlayerGameProgress.h"
#include "data/PlayerPrefsKeys.h"
#include "data/settings/GameSettings.h"
#include "data/settings/RemoteConfigUtils.h"
#include "data/settings/common/LocalizedStringsExtensions.h"
#include "data/settings/common/giftcontainer/GiftContainerInfoHelper.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/PrefsDataService.h"
#include "shell/TimerController.h"

namespace Corvane::Models::Data::Settings::Events::Prediction {

namespace {
using Corvane::Models::Data::PlayerPrefsKeys;
using Corvane::Modules::Timer::TimerController;
constexpr const char* Tag = "[PredictionGameEventSettings] ";
constexpr const char* kQuoteStream = "prediction";

// Created on first use and shared by the functions below, so they read and write through one
// service.
Quorvex::DataServices::Implementation::PrefsDataService& Data() {
  static Quorvex::DataServices::Implementation::PrefsDataService service;
  return service;
}

QuotesActivationInfo FreshActivation(int count) {
  QuotesActivationInfo info;
  info.Refill(count);
  return info;
}
}  // namespace

void PredictionQuote::GetFormattedText(std::string& author, std::string& message) const {
  using Common::LocalizedStringsExtensions;
  author = "<size=78%>-  " + LocalizedStringsExtensions::GetCurrentLanguageText(Author);
  message = "<align=\"center\"><color=#FEE635>\"" + LocalizedStringsExtensions::GetCurrentLanguageText(Quote) +
            "\"</color><line-height=75%>\n\n\n";
}

// LastActivatedPosition is left alone on purpose: GetRandomQuote needs it to keep the last quote
// of one pass from opening the next.
void QuotesActivationInfo::Refill(int count) {
  ActivePositions.clear();
  for (int i = 0; i < count; ++i) ActivePositions.push_back(i);
}

// Copies of the settings point to the same Runtime, so any copy can stop or replace the timer
// another one started.
struct PredictionGameEventSettings::Runtime {
  std::shared_ptr<Corvane::Modules::Timer::Timer> timer;
  kiln::Subscription tick;
};

PredictionGameEventSettings::PredictionGameEventSettings()
    : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_event_prediction_settings", false, "GameEvents/Prediction"}),
      runtime_(std::make_shared<Runtime>()) {}

bool PredictionGameEventSettings::Unlocked() const {
  // With StartSession 3, sessions 1 and 2 are locked and session 3 is the first unlocked one.
  return Enabled && GameSettings::Instance().PlayerSystemSettings.SessionNumber() >= StartSession;
}

kiln::DateTime PredictionGameEventSettings::CooldownFinishDate() const {
  // With nothing stored the end is MinValue, which lies in the past and so means no cooldown.
  return Data().GetDateTime(PlayerPrefsKeys::kPredictionGameEventOpenCooldownFinishDate, kiln::DateTime::MinValue());
}

bool PredictionGameEventSettings::IsCooldownActiveForPredictionOpen() const {
  // Without a container there is nothing to draw, so the prediction stays hidden.
  if (!Unlocked() || !CurrentPredictionContainerInfo()) return true;
  // The comparison is strict: at the exact end moment the prediction is open again.
  return CooldownFinishDate() > kiln::DateTime::UtcNow();
}

PredictionShowShopItemType PredictionGameEventSettings::ShowPosition() const {
  // The name has to match exactly; an empty or unknown one falls through to the default below.
  for (const kiln::EnumEntry& entry : kiln::EnumTable<PredictionShowShopItemType>())
    if (entry.name == ShowAsShopItemInPosition) return static_cast<PredictionShowShopItemType>(entry.value);
  return PredictionShowShopItemType::AtStartAfterSale;
}

bool PredictionGameEventSettings::NeedShowAsSeparateElementOfShop() const {
  return Unlocked() && !IsCooldownActiveForPredictionOpen() && !ShowAsShopItem;
}

// Unlike the separate shop element, the two shop item positions ignore the cooldown, so this stays
// true while the prediction cools down.
bool PredictionGameEventSettings::NeedShowPredictionAtStart() const {
  return Unlocked() && ShowAsShopItem && ShowPosition() == PredictionShowShopItemType::AtStartAfterSale;
}

bool PredictionGameEventSettings::NeedShowPredictionAtEnd() const {
  return Unlocked() && ShowAsShopItem && ShowPosition() == PredictionShowShopItemType::AtEnd;
}

const Common::GiftContainer::GiftContainerInfo* PredictionGameEventSettings::CurrentPredictionContainerInfo() const {
  return Common::GiftContainer::GiftContainerInfoHelper::FoundContainerInfo(
      PredictionContainers, Corvane::Models::Data::PlayerGameProgress::Instance().UnlockedLevelId());
}

// Draws without repeats until the pass is empty, then refills. With 3 quotes, last drawn 2 and no
// positions left: the refill gives {0, 1, 2}, 2 is held back, the pick comes from {0, 1}, say 0,
// and {1, 2} is stored with 0 as the last.
const PredictionQuote* PredictionGameEventSettings::GetRandomQuote() {
  const int count = static_cast<int>(Quotes.size());
  if (count == 0) return nullptr;
  QuotesActivationInfo info =
      Data().GetObject<QuotesActivationInfo>(PlayerPrefsKeys::kPredictionActivatedQuotes, FreshActivation(count));
  int drawn = QuotesActivationInfo::kNothing;
  // The second round only runs when the stored rotation pointed past a shortened list.
  for (int round = 0; round < 2; ++round) {
    if (info.ActivePositions.empty()) info.Refill(count);
    std::vector<int>& active = info.ActivePositions;
    const int last = info.LastActivatedPosition;
    auto held = std::find(active.begin(), active.end(), last);
    // The size test keeps at least one position to pick from, so a single configured quote does
    // repeat.
    const bool holdBack = active.size() > 1 && held != active.end();
    if (holdBack) active.erase(held);
    const int pick = kiln::Random::Range(kiln::Random::Stream(kQuoteStream), 0, static_cast<int>(active.size()));
    drawn = active[static_cast<size_t>(pick)];
    active.erase(active.begin() + pick);
    // Held back for this one draw; it still belongs to the current pass.
    if (holdBack) active.push_back(last);
    info.LastActivatedPosition = drawn;
    // A stored position 5 with 3 quotes left fails here; the rotation is rebuilt as {0, 1, 2} and
    // the second round draws from that.
    if (drawn >= 0 && drawn < count) break;
    info.Refill(count);
    info.LastActivatedPosition = QuotesActivationInfo::kNothing;
  }
  if (drawn < 0 || drawn >= count) drawn = 0;
  Data().SetObject(PlayerPrefsKeys::kPredictionActivatedQuotes, info);
  Data().Save();
  // Points into Quotes, so use it before the settings are layered or overwritten again.
  return &Quotes[static_cast<size_t>(drawn)];
}

void PredictionGameEventSettings::PredictionRewardReceived() {
  // Must be stored before RestartCooldownTimer, which reads the end back. Taken at 10:00 UTC with
  // 90 minutes, the end is 11:30 UTC.
  Data().SetDateTime(PlayerPrefsKeys::kPredictionGameEventOpenCooldownFinishDate,
                     kiln::DateTime::UtcNow().AddMinutes(OpenCooldownInMinutes));
  Data().Save();
  RestartCooldownTimer();
  using Corvane::Modules::Segmentation::Segment;
  if (auto* cookies = Segment::Instance().Get<Quorvex::UserAttribution::Attributes::IntegerDateAttributeArray>(
          Corvane::Modules::Segmentation::AttributeNames::kFreeCookies))
    cookies->Increment();
  kiln::Log::Info(std::string(Tag) + "prediction taken; the next one opens at " + CooldownFinishDate().ToString() + " UTC");
  // Raised last, so listeners already find the new end stored.
  OnPredictionRewardReceived.Raise();
}

void PredictionGameEventSettings::RestartCooldownTimer() {
  auto* timers = TimerController::Instance();
  // The old subscription and the timer registered under the id are dropped before a new one
  // starts. Without a timer controller there are no tick events, but the stored end still enforces
  // the cooldown.
  runtime_->tick.Reset();
  if (timers)
    if (auto old = timers->Find(kCooldownTimerId)) timers->RemoveTimer(*old);
  runtime_->timer.reset();
  if (!timers) return;
  runtime_->timer = timers->PlayTimer(
      kCooldownTimerId, CooldownFinishDate(),
      [](long long seconds) {
        // Update listeners receive the closing -1 too, just before the end event. The callback
        // touches static events and captures no object, so it doesn't depend on which settings
        // copy started the timer.
        OnPredictionOpenCooldownTimerUpdate.Raise(seconds);
        if (seconds == -1) OnPredictionOpenCooldownTimerEnd.Raise();
      },
      true, runtime_->tick);
}

void PredictionGameEventSettings::Initialize() {
  RemoteConfigSettings::Initialize();
  // Unlocking reads the session number from the registry being built, so only the
  // stored end decides here: a timer of a locked prediction just reports its end.
  if (CooldownFinishDate() > kiln::DateTime::UtcNow()) RestartCooldownTimer();
}

bool PredictionGameEventSettings::ConfigUsable() const {
  // The lowest unlocked level is 0: without a container from level 0 a new player
  // would have nothing to draw.
  const bool firstLevel = std::any_of(PredictionContainers.begin(), PredictionContainers.end(),
                                      [](const auto& container) { return container.LevelId <= 0; });
  // Containers starting at levels 5 and 10 fail the test, and so does an empty container list.
  return firstLevel && !Quotes.empty();
}

void PredictionGameEventSettings::Update() {
  RemoteConfigSettings::Update();
  if (!ConfigUsable()) {
    kiln::Log::Warning(std::string(Tag) +
                       "the prediction settings have no container for the first level or no quotes; the layer that "
                       "gave them is dropped");
    // Re-layering runs Update on the layer below; it stops when none is left.
    Base::RemoteConfigUtils::DeleteConfigFile(*this, true);
    return;
  }
  Base::RemoteConfigSetting setting;
  if (!GetRemoteConfigSetting(setting) || setting.KeyRemoteConfig.empty()) return;
  if (!Base::RemoteConfigUtils::IsNewConfig(setting.KeyRemoteConfig)) return;
  // Stored positions are indexes into Quotes and mean nothing for a different list, so the pass
  // restarts and the last drawn position is forgotten.
  QuotesActivationInfo info = FreshActivation(static_cast<int>(Quotes.size()));
  Data().SetObject(PlayerPrefsKeys::kPredictionActivatedQuotes, info);
  Data().Save();
  // Marked as processed after the new pass is saved; the other way round, an interruption between
  // the two could leave the old positions in use.
  Base::RemoteConfigUtils::NewConfigProcessed(setting.KeyRemoteConfig);
}

}  // namespace Corvane::Models::Data::Settings::Events::Prediction
