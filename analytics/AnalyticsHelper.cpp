#include "analytics/AnalyticsHelper.h"

#include "analytics/AnalyticsController.h"
#include "engine/Log.h"
#include "meta/roulette/ZavaruZuvudInfo.h"

namespace Corvane::Modules::Analytics {

namespace {

std::vector<AnalyticsHelper::SentEvent>& Events() {
  static std::vector<AnalyticsHelper::SentEvent> events;
  return events;
}

kiln::Json LanguageParameter(const std::string& language, const char* member, kiln::Json value) {
  kiln::Json inner = kiln::Json::object();
  inner[member] = std::move(value);
  kiln::Json outer = kiln::Json::object();
  outer[language] = std::move(inner);
  return outer;
}

}  // namespace

const std::vector<AnalyticsHelper::SentEvent>& AnalyticsHelper::SentEvents() { return Events(); }
void AnalyticsHelper::ClearSentEvents() { Events().clear(); }
void AnalyticsHelper::Send(std::string name, kiln::Json parameters) {
  AnalyticsController::Instance()->Aggregator().TrackEvent(name, parameters);
  Events().push_back({std::move(name), std::move(parameters)});
}

void AnalyticsHelper::GameScreen::TrackLevelsConfigLevelParseError(const std::string& language, int levelId,
                                                                   const std::string& levelSource) {
  Send(kLevelsConfigEvent, LanguageParameter(language, " level_parse_error",
                                            {{"level_id", levelId}, {"level_source", levelSource}}));
}
void AnalyticsHelper::GameScreen::TrackLevelsConfigArrayParseError(const std::string& language,
                                                                   const std::string& levelSource) {
  Send(kLevelsConfigEvent, LanguageParameter(language, " levels_array_parse_error", {{"level_source", levelSource}}));
}
void AnalyticsHelper::GameScreen::TrackLevelsConfigDictionaryIsEmpty(const std::string& language,
                                                                     const std::string& dictionarySource) {
  Send(kLevelsConfigEvent, LanguageParameter(language, "dictionary_is_empty", {{"level_source", dictionarySource}}));
}
void AnalyticsHelper::GameScreen::TrackLevelsConfigDictionaryParseError(const std::string& language,
                                                                        const std::string& dictionarySource) {
  Send(kLevelsConfigEvent, LanguageParameter(language, "dictionary_parse_error", {{"level_source", dictionarySource}}));
}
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
  kiln::Log::Info("[AnalyticsHelper] TrackUseZavaruZuvud " + std::to_string(levelId) + " " +
                  bonusInfo.Type + " " + std::to_string(bonusInfo.Amount) + " " + language +
                  (fromRewarded ? " rewarded" : " free"));
}

void AnalyticsHelper::Shop::TrackClickOnShopButton(const std::vector<std::string>& activeElements) {
  kiln::Json elements = activeElements.empty() ? kiln::Json("Empty") : kiln::Json(activeElements);
  Send(kClickOnShopEvent, kiln::Json{{"with_elements", elements}});
}

void AnalyticsHelper::Shop::TrackMonthIapProperty() {
  kiln::Log::Info("[AnalyticsHelper] TrackMonthIapProperty: no purchase history");
}

void AnalyticsHelper::Revenue::CheckTimeForAPeriodRevenueAndTrackIfNeed() {
  kiln::Log::Info("[AnalyticsHelper] CheckTimeForAPeriodRevenueAndTrackIfNeed: no ad revenue gathered");
}

}  // namespace Corvane::Modules::Analytics
