/*
 * Turns game moments into named events with JSON parameters, and keeps the stored state behind the
 * revenue figures. Event helpers build an object and hand it to Send, which forwards it to the
 * aggregator and appends it to an in-memory log. Period revenue and the purchase properties go
 * straight to the aggregator, so they do not show in that log. Period revenue is a stored sum that
 * a separate time check sends and resets. Purchases are kept as a JSON history, from which the
 * 30-day figures are recomputed, beside running totals.
 */
#include "analytics/AnalyticsHelper.h"

#include <cmath>
#include <cstdio>

#include "analytics/AnalyticsController.h"
#include "data/PlayerPrefsKeys.h"
#include "data/settings/GameSettings.h"
#include "data/settings/PlayerSystemSettings.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/PlayerPrefs.h"
#include "engine/WallClock.h"
#include "foundation/PrefsDataService.h"
#include "foundation/StringExtensions.h"
#include "meta/quests/QuestLogic.h"
#include "data/settings/PlayerSystemSettings.h"
#include "engine/DateTime.h"
#include "meta/quests/QuestInfo.h"
#include "meta/roulette/ZavaruZuvudInfo.h"
#include "sdk/ads/MaxSdkCallbacks.h"

namespace Corvane::Modules::Analytics {

namespace {

using Corvane::Models::Data::PlayerPrefsKeys;

// Built on first use and shared by both Send overloads, SentEvents and ClearSentEvents. Entries
// stay until they are cleared or the process ends.
std::vector<AnalyticsHelper::SentEvent>& SentLog() {
  static std::vector<AnalyticsHelper::SentEvent> events;
  return events;
}

// Nests the value two deep, so reports group by language first: "en", "levels_loaded_from" and a
// url give {"en": {"levels_loaded_from": url}}.
kiln::Json LanguageParameter(const std::string& language, const char* member, kiln::Json value) {
  kiln::Json inner = kiln::Json::object();
  inner[member] = std::move(value);
  kiln::Json outer = kiln::Json::object();
  outer[language] = std::move(inner);
  return outer;
}

// One entry named by a caller's text.
kiln::Json Entry(const std::string& key, kiln::Json value) {
  kiln::Json entry = kiln::Json::object();
  entry[key] = std::move(value);
  return entry;
}

std::string Language() { return Corvane::Models::Data::Settings::PlayerSystemSettings::LocaleName(); }

// The result becomes the value of "request_load" or "request_show", so those keys hold either the
// text "success" or this object.
kiln::Json FailureEntry(const MaxSdkBase::ErrorInfo& error) {
  return kiln::Json{{"failure",
                     {{"type", error.Code},
                      {"message", error.Message},
                      {"ad_load_failure_info", error.AdLoadFailureInfo},
                      {"mediated_network_error_code", error.MediatedNetworkErrorCode},
                      {"mediated_network_error_message", error.MediatedNetworkErrorMessage}}}};
}

// The quest type passes true for separateAllUpChars; the dialog kinds keep the default. Changing
// the default would therefore change the dialog keys that reports are grouped by.
std::string Snake(std::string_view name, bool separateAllUpChars = false) {
  return Corvane::Utils::StringExtensions::ToLower(name, "_", separateAllUpChars);
}

// Anything other than Game counts as the main menu, including a screen value added later.
std::string ScreenText(Corvane::Screens::Screen screen) {
  return screen == Corvane::Screens::Screen::Game ? "game_screen" : "main_menu";
}

// The data service the period revenue is kept through (it writes without saving).
Quorvex::DataServices::Implementation::PrefsDataService& RevenueData() {
  static Quorvex::DataServices::Implementation::PrefsDataService service;
  return service;
}

// The history's dates as the JSON serializer writes a local date-time:
// "2026-12-28T01:02:03.1234567+01:00".
std::string IsoLocal(kiln::DateTime local) {
  // The gap between the local and the UTC clock is the zone's offset at that very moment, so a
  // summer date and a winter date can carry different offsets.
  kiln::DateTime utc = local.ToUniversalTime();
  long long offsetMinutes = (local.Ticks() - utc.Ticks()) / kiln::TimeSpan::kTicksPerMinute;
  // The sign is split off so that the division and remainder below work on a non-negative number.
  // An offset of -210 minutes gives '-', 210 / 60 = 3 and 210 % 60 = 30, written "-03:30"; a
  // signed remainder would put a second minus before the minutes.
  char sign = offsetMinutes < 0 ? '-' : '+';
  long long magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
  // A text with a four-digit year takes 33 characters plus the terminator, so 48 leaves room.
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld%c%02lld:%02lld", local.Year(), local.Month(),
                local.Day(), local.Hour(), local.Minute(), local.Second(),
                local.Ticks() % kiln::TimeSpan::kTicksPerSecond, sign, magnitude / 60, magnitude % 60);
  return text;
}

// The instant of such a text, in local time; throws std::invalid_argument when it is
// not one.
kiln::DateTime ParseIsoLocal(const std::string& text) {
  // consumed receives the position just after the seconds, 19 for a fully padded date. %n does not
  // count towards sscanf's result, hence the comparison with 6; when a field fails to match, the
  // throw comes before consumed is used.
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, consumed = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second,
                  &consumed) != 6)
    throw std::invalid_argument("not a date: " + text);
  size_t at = static_cast<size_t>(consumed);
  long long fraction = 0;
  if (at < text.size() && text[at] == '.') {
    // Each digit is worth a tenth of the one before, so ".5" adds 5 * 1,000,000 ticks, half a
    // second. Once scale is down to 1, further digits are skipped but still stepped over, which
    // leaves at on the offset.
    long long scale = kiln::TimeSpan::kTicksPerSecond;
    for (++at; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at)
      if (scale > 1) fraction += (text[at] - '0') * (scale /= 10);
  }
  // Stays zero for a text that ends here or goes on with 'Z', so a date without an offset is read
  // as UTC.
  long long offsetTicks = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    int oh = 0, om = 0;
    if (std::sscanf(text.c_str() + at + 1, "%2d:%2d", &oh, &om) != 2) throw std::invalid_argument("bad offset: " + text);
    // The sign covers hours and minutes together: "-03:30" must give -210 minutes, not -180 + 30.
    offsetTicks = (text[at] == '-' ? -1 : 1) * (oh * kiln::TimeSpan::TicksPerHour + om * kiln::TimeSpan::kTicksPerMinute);
  } else if (at < text.size() && text[at] != 'Z') {
    throw std::invalid_argument("not a date: " + text);
  }
  kiln::DateTime clock(year, month, day, hour, minute, second);  // throws for a date that does not exist
  // The offset is taken away to reach UTC: 01:02:03+01:00 becomes 00:02:03. Converting back to
  // local time then uses the device's current zone, so a purchase stored in another zone keeps its
  // instant and can be compared with Now.
  kiln::DateTime utc(clock.Ticks() + fraction - offsetTicks, kiln::DateTimeKind::Utc);
  return utc.ToLocalTime();
}

// All or nothing: one record with a missing member, a revenue that is not a number or a bad date
// throws, and the whole list is lost to the caller. PurchasesHistory catches this.
std::vector<AnalyticsHelper::Shop::Iap> ParseHistory(const std::string& text) {
  std::vector<AnalyticsHelper::Shop::Iap> history;
  kiln::Json list = kiln::ParseJsonOrThrow(text);
  if (!list.is_array()) throw std::invalid_argument("not a list");
  for (const auto& record : list)
    history.push_back({record.at("Revenue").get<int>(), ParseIsoLocal(record.at("Date").get<std::string>())});
  return history;
}

// Tests each purchase by date, so it does not depend on the list's order. Both properties are set
// even when nothing falls in the window, which brings them back to 0 once old purchases age out.
void TrackMonthIap(const std::vector<AnalyticsHelper::Shop::Iap>& history) {
  kiln::DateTime cutoff = kiln::DateTime::Now().AddDays(-AnalyticsHelper::Shop::kDaysToCheckPurchases);
  int revenue = 0;
  int count = 0;
  for (const auto& purchase : history) {
    // A purchase exactly 30 days old is already outside the window.
    if (purchase.Date <= cutoff) continue;
    revenue += purchase.Revenue;
    ++count;
  }
  auto& aggregator = AnalyticsController::Instance()->Aggregator();
  aggregator.TrackProperty("rl_month_iap_revenue", revenue);
  aggregator.TrackProperty("rl_month_iap_count", count);
}

}  // namespace

// The reference is to the live log: later sends add to it and ClearSentEvents empties it, so copy
// it to keep a snapshot.
const std::vector<AnalyticsHelper::SentEvent>& AnalyticsHelper::SentEvents() { return SentLog(); }
void AnalyticsHelper::ClearSentEvents() { SentLog().clear(); }
// The aggregator must be called before the log entry is made, because the entry moves name and
// parameters away.
void AnalyticsHelper::Send(std::string name, kiln::Json parameters) {
  AnalyticsController::Instance()->Aggregator().TrackEvent(name, parameters);
  SentLog().push_back({std::move(name), std::move(parameters)});
}
// Passes the pair to the aggregator as plain texts, but logs it as a one-entry object, so log
// entries have the same shape whichever overload sent them.
void AnalyticsHelper::Send(std::string name, const std::string& parameter, const std::string& value) {
  AnalyticsController::Instance()->Aggregator().TrackEvent(name, parameter, value);
  SentLog().push_back({std::move(name), Entry(parameter, value)});
}

// Ads.

void AnalyticsHelper::Ads::TrackRewardedLoad() { Send("rewarded", kiln::Json{{"request_load", "success"}}); }
void AnalyticsHelper::Ads::TrackRewardedShow() { Send("rewarded", kiln::Json{{"request_show", "success"}}); }
void AnalyticsHelper::Ads::TrackRewardedLoadFail(const MaxSdkBase::ErrorInfo& error) {
  Send("rewarded", kiln::Json{{"request_load", FailureEntry(error)}});
}
void AnalyticsHelper::Ads::TrackRewardedShowFail(const MaxSdkBase::ErrorInfo& error) {
  Send("rewarded", kiln::Json{{"request_show", FailureEntry(error)}});
}

void AnalyticsHelper::Ads::TrackAdStartsShow(const std::string& adType, const std::string& placement,
                                             const MaxSdkBase::AdInfo* adInfo) {
  // This placement is the caller's text; the one inside "additional_info" comes from the ad's
  // record, and the two may differ.
  kiln::Json parameters{{"type", adType}, {"placement", placement}};
  // A null adInfo is accepted and leaves the key out altogether, rather than sending it empty.
  if (adInfo)
    parameters["additional_info"] = kiln::Json{
        {"placement", adInfo->Placement},
        {"ad_format", adInfo->AdFormat},
        {"creative_identifier", adInfo->CreativeIdentifier},
        {"dsp_name", adInfo->DspName},
        {"network_name", adInfo->NetworkName},
        {"network_placement", adInfo->NetworkPlacement},
        {"ad_unit_identifier", adInfo->AdUnitIdentifier},
        {"waterfall_info", {{"name", adInfo->WaterfallName}, {"test_name", adInfo->WaterfallTestName}}}};
  Send("ad_starts_show", std::move(parameters));
}

// The placement is the key and the state its value, so the reports split by placement first. The
// change and click events below share this shape.
void AnalyticsHelper::Ads::TrackRewardedButtonShow(const std::string& placement, const std::string& state) {
  Send("rewarded_button_show", Entry(placement, state));
}
void AnalyticsHelper::Ads::TrackRewardedButtonChange(const std::string& placement, const std::string& state) {
  Send("rewarded_button_change", Entry(placement, state));
}
void AnalyticsHelper::Ads::TrackRewardedButtonClick(const std::string& placement, const std::string& state) {
  Send("rewarded_button_click", Entry(placement, state));
}

// Dialogs.

std::string AnalyticsHelper::Dialogs::DialogToParameterName(Corvane::Modules::Offers::RejectionDialogType kind) {
  return Snake(kiln::EnumName(kind));
}
// The action goes out as a JSON boolean, unlike the "activation" of the quest events, which is the
// text "True" or "False".
void AnalyticsHelper::Dialogs::TrackRejectionConfirmationDialog(Corvane::Modules::Offers::RejectionDialogType kind,
                                                                bool notIgnored) {
  Send("confirmation_dialog", Entry(DialogToParameterName(kind), kiln::Json{{"action", notIgnored}}));
}
void AnalyticsHelper::Dialogs::TrackRejectionConfirmationNotOpen(Corvane::Modules::Offers::RejectionDialogType kind) {
  Send("confirmation_dialog", Entry(DialogToParameterName(kind), "not_open"));
}

// Events.

kiln::Json AnalyticsHelper::Events::GetQuestTypeAndTaskInfo(const Corvane::Modules::Quests::QuestTaskInfo& task) {
  // The letter is looked at before the word length, so a task with both set reports the letter
  // alone. A length of 0 means no length; a length of 5 is sent as the text "5". With neither, the
  // result is a plain string instead of an object.
  std::string type = Snake(kiln::EnumName(task.GetQuestType()), true);
  if (!task.LetterToFound.empty()) return Entry(type, task.LetterToFound);
  if (task.WordLengthToFound != 0) return Entry(type, std::to_string(task.WordLengthToFound));
  return type;
}

// Carries no "type", since there is no task to describe.
void AnalyticsHelper::Events::TrackMissedQuestActivation(int viewedLevels) {
  Send("quests", kiln::Json{{"activation", "False"},
                            {"viewed_levels", std::to_string(viewedLevels)},
                            {"language", Language()}});
}

void AnalyticsHelper::Events::TrackQuestStart(const Corvane::Modules::Quests::QuestTaskInfo& task, int viewedLevels) {
  Send("quests", kiln::Json{{"type", GetQuestTypeAndTaskInfo(task)},
                            {"activation", "True"},
                            {"viewed_levels", std::to_string(viewedLevels)},
                            {"language", Language()}});
}

void AnalyticsHelper::Events::TrackQuestEnd(const Corvane::Modules::Quests::QuestTaskInfo& task, int viewedLevels,
                                            bool completed, kiln::DateTime endDate) {
  kiln::Json parameters{{"type", GetQuestTypeAndTaskInfo(task)},
                        {"viewed_levels", std::to_string(viewedLevels)},
                        {"language", Language()}};
  if (completed) {
    // The cast cuts towards zero: 90.9 minutes left gives "90", and an end date half a minute in
    // the past gives "0". The end date is measured against local time.
    auto minutes = static_cast<long long>((endDate - kiln::DateTime::Now()).TotalMinutes());
    parameters["result"] = kiln::Json{{"complete", {{"time_left_in_minutes", std::to_string(minutes)}}}};
  } else {
    parameters["result"] = "out_of_time";
  }
  Send("quests", std::move(parameters));
}

// GameScreen.

void AnalyticsHelper::GameScreen::TrackLevelsConfigLevelParseError(const std::string& language, int levelId,
                                                                   const std::string& levelSource) {
  Send(kLevelsConfigEvent, LanguageParameter(language, " level_parse_error",
                                            {{"level_id", levelId}, {"level_source", levelSource}}));
}
void AnalyticsHelper::GameScreen::TrackLevelsConfigArrayParseError(const std::string& language,
                                                                   const std::string& levelSource) {
  Send(kLevelsConfigEvent, LanguageParameter(language, " levels_array_parse_error", {{"level_source", levelSource}}));
}
// The dictionary's source goes under "level_source" as well, so the member name is what tells
// dictionary errors from level errors.
void AnalyticsHelper::GameScreen::TrackLevelsConfigDictionaryIsEmpty(const std::string& language,
                                                                     const std::string& dictionarySource) {
  Send(kLevelsConfigEvent, LanguageParameter(language, "dictionary_is_empty", {{"level_source", dictionarySource}}));
}
void AnalyticsHelper::GameScreen::TrackLevelsConfigDictionaryParseError(const std::string& language,
                                                                        const std::string& dictionarySource) {
  Send(kLevelsConfigEvent, LanguageParameter(language, "dictionary_parse_error", {{"level_source", dictionarySource}}));
}
// Here the member's value is the url itself, not an object as in the error reports above.
void AnalyticsHelper::GameScreen::TrackLevelsConfigFinishLoadLevels(const std::string& language,
                                                                    const std::string& url) {
  Send(kLevelsConfigEvent, LanguageParameter(language, "levels_loaded_from", url));
}
void AnalyticsHelper::GameScreen::TrackLevelsConfigFinishLoadDictionary(const std::string& language,
                                                                        const std::string& url) {
  Send(kLevelsConfigEvent, LanguageParameter(language, "dictionary_loaded_from", url));
}

void AnalyticsHelper::GameScreen::TrackUseZavaruZuvud(
    int levelId, const Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud::ZavaruZuvudInfo& bonusInfo,
    const std::string& language, bool fromRewarded) {
  // The level and the amount are sent as text, and the bonus type keeps its enum name as it is,
  // without the snake-case step used for dialogs and quests.
  Send("didera", kiln::Json{{"levels", std::to_string(levelId)},
                            {"language", language},
                            {"type", fromRewarded ? "rewarded" : "accumulated"},
                            {"reward", Entry(kiln::EnumName(bonusInfo.BonusType()), std::to_string(bonusInfo.Amount))}});
}

// Revenue.

double AnalyticsHelper::Revenue::AccumulatedRevenueForAPeriod() {
  return RevenueData().GetDouble(PlayerPrefsKeys::kAnalyticsAccumulatedRevenueForAPeriod, 0);
}
void AnalyticsHelper::Revenue::AccumulatedRevenueForAPeriod(double value) {
  RevenueData().SetDouble(PlayerPrefsKeys::kAnalyticsAccumulatedRevenueForAPeriod, value);
}
kiln::DateTime AnalyticsHelper::Revenue::LastTrackedDateForAPeriodRevenue() {
  return RevenueData().GetDateTime(PlayerPrefsKeys::kAnalyticsLastTrackedDateForAPeriodRevenue,
                                   kiln::DateTime::MinValue());
}
void AnalyticsHelper::Revenue::LastTrackedDateForAPeriodRevenue(kiln::DateTime value) {
  RevenueData().SetDateTime(PlayerPrefsKeys::kAnalyticsLastTrackedDateForAPeriodRevenue, value);
}

// Adds to the stored sum without looking at the period; the check below has to be called
// separately for anything to be sent. Revenue added before the first check is kept and counts
// towards the first period, since that check stamps the date without clearing the sum.
void AnalyticsHelper::Revenue::AddRevenueForAPeriod(double revenue) {
  AccumulatedRevenueForAPeriod(AccumulatedRevenueForAPeriod() + revenue);
}

void AnalyticsHelper::Revenue::CheckTimeForAPeriodRevenueAndTrackIfNeed() {
  // Read once, so the elapsed time and the next period's start rest on the same instant.
  kiln::DateTime now = kiln::DateTime::UtcNow();
  kiln::DateTime start = LastTrackedDateForAPeriodRevenue();
  if (start == kiln::DateTime::MinValue()) {
    LastTrackedDateForAPeriodRevenue(now);
    return;
  }
  const auto& event = Corvane::Models::Data::Settings::GameSettings::Instance().AnalyticsSettings.TimeRevenueEvent;
  // With a delay of 24, a gap of 23.5 hours returns and 24 sends. A clock set back gives a
  // negative gap, which also returns and leaves the sum in place.
  if ((now - start).TotalHours() < event.DelayHours) return;
  // The sum has to be read and sent before it is cleared below. It is sent even when it is 0, and
  // the new period starts now, not at the old start plus the delay, so late checks push later
  // periods back.
  TrackAccumulatedRevenueForAPeriodWithCustomEventName(event.EventName, AccumulatedRevenueForAPeriod());
  LastTrackedDateForAPeriodRevenue(now);
  AccumulatedRevenueForAPeriod(0);
}

// Bypasses Send, so SentEvents does not list it. The amount is labelled as US dollars with no
// conversion here.
void AnalyticsHelper::Revenue::TrackAccumulatedRevenueForAPeriodWithCustomEventName(const std::string& eventName,
                                                                                   double revenue) {
  AnalyticsController::Instance()->Aggregator().TrackCurrencyValueEvent(eventName, revenue, "USD");
}

// Shop.

void AnalyticsHelper::Shop::TrackStartIapEvent(const std::string& itemId) {
  Send("start_iap", kiln::Json{{"item_id", itemId}});
}
void AnalyticsHelper::Shop::TrackCompleteIapEvent(const std::string& itemId) {
  Send("complete_iap", kiln::Json{{"item_id", itemId}});
}
void AnalyticsHelper::Shop::TrackNoAdsBoughtAfter(const std::string& boughtAfter) {
  Send("no_ads_dialog", kiln::Json{{"bought_after", boughtAfter}});
}
// Two nested entries, placement then offers set. The innermost value is a text for activated and
// ignored, but an object for a purchase, which also has to name the offer.
void AnalyticsHelper::Shop::TrackPlacementActivation(const std::string& placement, const std::string& offersSetId) {
  Send("placements", Entry(placement, Entry(offersSetId, "activated")));
}
void AnalyticsHelper::Shop::TrackPlacementIgnore(const std::string& placement, const std::string& offersSetId) {
  Send("placements", Entry(placement, Entry(offersSetId, "ignored")));
}
void AnalyticsHelper::Shop::TrackPlacementOfferBuy(const std::string& placement, const std::string& offersSetId,
                                                   const std::string& offerId) {
  Send("placements", Entry(placement, Entry(offersSetId, kiln::Json{{"bought", offerId}})));
}
// Uses the text overload of Send, with the outcome as the key and the screen as its value.
void AnalyticsHelper::Shop::TrackPredictionTaken(Corvane::Screens::Screen screen) {
  Send("free_cookies", "taken", ScreenText(screen));
}
void AnalyticsHelper::Shop::TrackPredictionIgnore(Corvane::Screens::Screen screen) {
  Send("free_cookies", "ignored_in_shop", ScreenText(screen));
}

void AnalyticsHelper::Shop::TrackClickOnShopButton(const std::vector<std::string>& activeElements) {
  // The value changes type: a list of names normally, the plain text "Empty" when there are none,
  // so a report never carries an empty list.
  kiln::Json elements = activeElements.empty() ? kiln::Json("Empty") : kiln::Json(activeElements);
  Send(kClickOnShopEvent, kiln::Json{{"with_elements", elements}});
}

std::vector<AnalyticsHelper::Shop::Iap> AnalyticsHelper::Shop::PurchasesHistory() {
  std::string text = kiln::PlayerPrefs::GetString(PlayerPrefsKeys::kIapHistoryList, "");
  // Returning before the parse keeps a player without purchases from being logged as having a
  // damaged history.
  if (text.empty()) return {};
  try {
    return ParseHistory(text);
  } catch (const std::exception& e) {
    // A damaged history counts as none; the next purchase writes a fresh one, so
    // later purchases keep their history and properties.
    kiln::Log::Error(std::string("[AnalyticsHelper] the stored purchase history does not read, taken as empty: ") +
                     e.what());
    return {};
  }
}

// Reads the history, appends this purchase, writes it back, then updates the month figures and the
// totals. The totals have their own keys, so neither a damaged history nor its size limit affects
// them.
void AnalyticsHelper::Shop::TrackIapProperty(double price) {
  // Halves follow the current rounding mode, by default to the even neighbour: 4.99 gives 5, but
  // 2.5 gives 2.
  int revenue = static_cast<int>(std::nearbyint(price));
  std::vector<Iap> history = PurchasesHistory();
  // Keeps the newest 999 so that the purchase added next makes 1000. A stored list of 1005 loses
  // its first 6. The size test is needed because stepping back 999 from the end of a shorter list
  // would land before its beginning.
  if (history.size() >= static_cast<size_t>(kPurchasesListMaxCount))
    history.erase(history.begin(), history.end() - (kPurchasesListMaxCount - 1));
  // Appending at the end keeps the list oldest first, which the trimming above relies on.
  history.push_back({revenue, kiln::DateTime::Now()});
  kiln::Json list = kiln::Json::array();
  for (const auto& purchase : history) list.push_back({{"Revenue", purchase.Revenue}, {"Date", IsoLocal(purchase.Date)}});
  kiln::PlayerPrefs::SetString(PlayerPrefsKeys::kIapHistoryList, list.dump());
  // Works from the list in memory, which already holds this purchase, so the stored text need not
  // be parsed again.
  TrackMonthIap(history);

  auto& aggregator = AnalyticsController::Instance()->Aggregator();
  // Sums prices already rounded: two purchases at 1.4 add 1 + 1 = 2, not 3.
  int total = kiln::PlayerPrefs::GetInt(PlayerPrefsKeys::kIapTotalRevenue, 0) + revenue;
  kiln::PlayerPrefs::SetInt(PlayerPrefsKeys::kIapTotalRevenue, total);
  aggregator.TrackProperty("rl_total_iap_revenue", total);
  int count = kiln::PlayerPrefs::GetInt(PlayerPrefsKeys::kIapTotalCount, 0) + 1;
  kiln::PlayerPrefs::SetInt(PlayerPrefsKeys::kIapTotalCount, count);
  aggregator.TrackProperty("rl_total_iap_count", count);
}

// The 30-day window moves with the clock, so these figures can change without a new purchase; this
// recomputes them without recording anything.
void AnalyticsHelper::Shop::TrackMonthIapProperty() {
  // Without a stored history the properties are left unset, while a history that does not read
  // goes on as an empty list and sets both to 0.
  if (kiln::PlayerPrefs::GetString(PlayerPrefsKeys::kIapHistoryList, "").empty()) return;
  TrackMonthIap(PurchasesHistory());
}

}  // namespace Corvane::Modules::Analytics
