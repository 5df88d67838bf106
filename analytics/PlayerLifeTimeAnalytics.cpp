/*
 * Turns frame time into stored session and lifetime totals and passes them on to
 * AnalyticsController and the segment attributes. Update drives two timers: one leads to
 * SaveNewSession once per session, the other calls SyncData and starts again. Pause stops both and
 * stores the time, which Resume compares with the present to choose between carrying on and
 * ResetCurrentSession. The totals are read afresh from PlayerPrefs before each change; only the
 * timers and flags live in memory.
 */
#include "analytics/PlayerLifeTimeAnalytics.h"

#include <cmath>
#include <string>

#include "analytics/AnalyticsController.h"
#include "analytics/attribution/CompositeDateAttributeArray.h"
#include "analytics/attribution/DoubleAttribute.h"
#include "analytics/attribution/IntegerDateAttributeArray.h"
#include "analytics/segmentation/AttributeNames.h"
#include "analytics/segmentation/Segment.h"
#include "data/PlayerPrefsKeys.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"

namespace Corvane::Modules::Analytics {

namespace {

using Corvane::Models::Data::PlayerPrefsKeys;
using Corvane::Modules::Segmentation::AttributeNames;
using Corvane::Modules::Segmentation::Segment;
using kiln::PlayerPrefs;

// The stored pause time; the earliest date when there is none or it does not read.
kiln::DateTime LastPauseTime() {
  std::string text = PlayerPrefs::GetString(PlayerPrefsKeys::kLifeTimeLastPauseTime, "");
  if (text.empty()) return kiln::DateTime::MinValue();
  // std::stoll throws on text that is not a number or does not fit, and both exceptions derive
  // from std::exception. The earliest date makes the pause look very long, so Resume then begins a
  // new session.
  try {
    return kiln::DateTime::FromBinary(std::stoll(text));
  } catch (const std::exception&) {
    kiln::Log::Error("[PlayerLifeTimeAnalytics] the last pause time does not read: " + text);
    return kiln::DateTime::MinValue();
  }
}

}  // namespace

void PlayerLifeTimeAnalytics::Start() {
  ResetCurrentSession();
  AnalyticsController::Instance()->TrackNewSession(AnalyticsController::NewSessionState::Default);
}

void PlayerLifeTimeAnalytics::ResetCurrentSession() {
  isCurrentSessionSaved_ = false;
  currentSessionTimer_ = 0;
  syncDataTimer_ = 0;
  using Quorvex::UserAttribution::Attributes::CompositeDateAttributeArray;
  using Quorvex::UserAttribution::Attributes::IntegerDateAttributeArray;
  auto& segment = Segment::Instance();
  if (auto* sessions = segment.Get<CompositeDateAttributeArray>(AttributeNames::kSessions)) sessions->ApplyKey(1);
  if (auto* active = segment.Get<IntegerDateAttributeArray>(AttributeNames::kDailyActive)) active->SetValue(1);
}

void PlayerLifeTimeAnalytics::Update() {
  if (paused_) return;
  const float dt = kiln::Time::UnscaledDeltaTime();
  currentSessionTimer_ += dt;
  // The flag keeps this to once per session. The comparison is strict, so at exactly the minimum
  // the session still waits for a later frame.
  if (currentSessionTimer_ > static_cast<float>(minSessionDurationSec) && !isCurrentSessionSaved_) SaveNewSession();
  syncDataTimer_ += dt;
  if (syncDataTimer_ > static_cast<float>(syncDataDelaySec)) {
    SyncData(syncDataTimer_);
    syncDataTimer_ = 0;
  }
}

void PlayerLifeTimeAnalytics::SaveNewSession() {
  const int count = PlayerPrefs::GetInt(PlayerPrefsKeys::kLifeTimeSessionNumber, 0) + 1;
  PlayerPrefs::SetInt(PlayerPrefsKeys::kLifeTimeSessionNumber, count);
  PlayerPrefs::Save();
  isCurrentSessionSaved_ = true;
  AnalyticsController::Instance()->SetSessionsNumber(count);
}

void PlayerLifeTimeAnalytics::SyncData(float seconds) {
  // The cast drops the fraction: 30.4 seconds add 30.
  const int total = PlayerPrefs::GetInt(PlayerPrefsKeys::kLifeTimeTotalLifeTime, 0) + static_cast<int>(seconds);
  PlayerPrefs::SetInt(PlayerPrefsKeys::kLifeTimeTotalLifeTime, total);
  PlayerPrefs::Save();
  auto* analytics = AnalyticsController::Instance();
  analytics->SetTotalLifeTime(total);
  // A session not yet counted is added to the divisor, so the average does not jump when
  // SaveNewSession counts it: 4 stored plus 1 before, 5 stored plus 0 after. With a total of 600
  // seconds both give 120.
  const int sessions = PlayerPrefs::GetInt(PlayerPrefsKeys::kLifeTimeSessionNumber, 0) + (isCurrentSessionSaved_ ? 0 : 1);
  analytics->SetAvgSessionLength(sessions == 0 ? 0 : total / sessions);
  using Quorvex::UserAttribution::Attributes::CompositeDateAttributeArray;
  using Quorvex::UserAttribution::Attributes::DoubleAttribute;
  auto& segment = Segment::Instance();
  // Dividing by a double keeps part minutes: 90 seconds are reported as 1.5.
  if (auto* lifeTime = segment.Get<DoubleAttribute>(AttributeNames::kLifeTime)) lifeTime->SetValue(total / 60.0);
  // The configured period is what a report stands for, not the measured seconds.
  if (auto* daySessions = segment.Get<CompositeDateAttributeArray>(AttributeNames::kSessions))
    daySessions->ApplyValue(std::nearbyint(static_cast<double>(syncDataDelaySec)));
}

void PlayerLifeTimeAnalytics::OnApplicationPause(bool paused) {
  if (paused)
    Pause();
  else
    Resume();
}

void PlayerLifeTimeAnalytics::Pause() {
  paused_ = true;
  PlayerPrefs::SetString(PlayerPrefsKeys::kLifeTimeLastPauseTime, std::to_string(kiln::DateTime::Now().ToBinary()));
  PlayerPrefs::Save();
}

void PlayerLifeTimeAnalytics::Resume() {
  paused_ = false;
  // With the default delay of 60, a pause of 45 seconds keeps the session and its timers, while
  // one of 61 starts a new session.
  if ((kiln::DateTime::Now() - LastPauseTime()).TotalSeconds() > newSessionDelaySec) {
    ResetCurrentSession();
    AnalyticsController::Instance()->TrackNewSession(AnalyticsController::NewSessionState::Background);
  }
}

}  // namespace Corvane::Modules::Analytics
