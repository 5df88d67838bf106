#pragma once
// Analytics reports grouped by domain: ads, dialogs, the quest events, the game
// screen, revenue and the shop. Each domain owns its event names and parameter keys
// and sends through the analytics controller's fan-out, taken at each call (the
// controller is made when it does not exist yet). Dictionaries keep the order their
// keys are given here.
#include <string>
#include <vector>

#include "commerce/offers/RejectionDialogType.h"
#include "engine/DateTime.h"
#include "engine/Json.h"
#include "shell/screens/Screen.h"

namespace Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud {
struct ZavaruZuvudInfo;
}
namespace Corvane::Modules::Quests {
struct QuestTaskInfo;
}
namespace MaxSdkBase {
struct AdInfo;
struct ErrorInfo;
}  // namespace MaxSdkBase

namespace Corvane::Modules::Quests {
struct QuestTaskInfo;
}
namespace kiln {
class DateTime;
}

namespace Corvane::Modules::Analytics {

class AnalyticsHelper {
 public:
  struct SentEvent {
    std::string name;
    kiln::Json parameters;
  };

  class Ads {
   public:
    // "rewarded" with "request_load" / "request_show" = "success", or = {"failure":
    // the error's type, message, load-failure info and the mediated network's code
    // and message}.
    static void TrackRewardedLoad();
    static void TrackRewardedShow();
    static void TrackRewardedLoadFail(const MaxSdkBase::ErrorInfo& error);
    static void TrackRewardedShowFail(const MaxSdkBase::ErrorInfo& error);
    // "ad_starts_show" with the ad kind and placement texts and, when the ad's record
    // is given, its "additional_info".
    static void TrackAdStartsShow(const std::string& adType, const std::string& placement,
                                  const MaxSdkBase::AdInfo* adInfo);
    // "rewarded_button_show" / "_change" / "_click" with {placement id: state}.
    static void TrackRewardedButtonShow(const std::string& placement, const std::string& state);
    static void TrackRewardedButtonChange(const std::string& placement, const std::string& state);
    static void TrackRewardedButtonClick(const std::string& placement, const std::string& state);
  };

  class Dialogs {
   public:
    // "confirmation_dialog" with {snake-case kind: {"action": notIgnored}}.
    static void TrackRejectionConfirmationDialog(Corvane::Modules::Offers::RejectionDialogType kind,
                                                 bool notIgnored);
    // "confirmation_dialog" with {snake-case kind: "not_open"}.
    static void TrackRejectionConfirmationNotOpen(Corvane::Modules::Offers::RejectionDialogType kind);
    // "instant_sale" for InstantSale.
    static std::string DialogToParameterName(Corvane::Modules::Offers::RejectionDialogType kind);
  };

  // The quests, all sent as "quests" with the viewed levels and the player's language.
  class Events {
   public:
    static void TrackMissedQuestActivation(int viewedLevels);
    static void TrackQuestStart(const Corvane::Modules::Quests::QuestTaskInfo& task, int viewedLevels);
    // "result" = {"complete": {"time_left_in_minutes": whole minutes from now to the
    // end date, truncated}} when completed, else "out_of_time".
    static void TrackQuestEnd(const Corvane::Modules::Quests::QuestTaskInfo& task, int viewedLevels, bool completed,
                              kiln::DateTime endDate);
    // {type: letter} or {type: word length} or the type text alone.
    static kiln::Json GetQuestTypeAndTaskInfo(const Corvane::Modules::Quests::QuestTaskInfo& task);
  };

  class GameScreen {
   public:
    static constexpr const char* kLevelsConfigEvent = "levels_config";
    // The member names of the two parse errors begin with a blank, as the reports
    // have always been keyed.
    static void TrackLevelsConfigLevelParseError(const std::string& language, int levelId,
                                                 const std::string& levelSource);
    static void TrackLevelsConfigArrayParseError(const std::string& language, const std::string& levelSource);
    static void TrackLevelsConfigDictionaryIsEmpty(const std::string& language, const std::string& dictionarySource);
    static void TrackLevelsConfigDictionaryParseError(const std::string& language,
                                                      const std::string& dictionarySource);
    static void TrackLevelsConfigFinishLoadLevels(const std::string& language, const std::string& url);
    static void TrackLevelsConfigFinishLoadDictionary(const std::string& language, const std::string& url);
    // A roulette bonus applied on the game screen: "didera" with the level, language,
    // "rewarded" or "accumulated", and {bonus type: amount}.
    static void TrackUseZavaruZuvud(int levelId,
                                    const Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud::ZavaruZuvudInfo& bonusInfo,
                                    const std::string& language, bool fromRewarded);
  };

  // Ad revenue summed over a configured period (kept without an explicit save).
  class Revenue {
   public:
    static void AddRevenueForAPeriod(double revenue);
    // First call ever: stamps the period start (UTC) and sends nothing. Once the
    // configured hours have passed: sends the sum, starts a new period now, sum 0.
    static void CheckTimeForAPeriodRevenueAndTrackIfNeed();
    static void TrackAccumulatedRevenueForAPeriodWithCustomEventName(const std::string& eventName, double revenue);
    static double AccumulatedRevenueForAPeriod();
    static void AccumulatedRevenueForAPeriod(double value);
    // The minimum date when never stamped.
    static kiln::DateTime LastTrackedDateForAPeriodRevenue();
    static void LastTrackedDateForAPeriodRevenue(kiln::DateTime value);
  };

  class Shop {
   public:
    static constexpr const char* kClickOnShopEvent = "click_on_shop";
    static constexpr int kPurchasesListMaxCount = 1000;
    static constexpr int kDaysToCheckPurchases = 30;

    // One purchase of the history: its price rounded to whole units, and when
    // (local time).
    struct Iap {
      int Revenue = 0;
      kiln::DateTime Date;
    };

    static void TrackStartIapEvent(const std::string& itemId);
    static void TrackCompleteIapEvent(const std::string& itemId);
    static void TrackNoAdsBoughtAfter(const std::string& boughtAfter);
    // "placements" with {placement: {offers-set id: "activated" / "ignored" /
    // {"bought": offer id}}}; the placement is the PlacementType's member name.
    static void TrackPlacementActivation(const std::string& placement, const std::string& offersSetId);
    static void TrackPlacementIgnore(const std::string& placement, const std::string& offersSetId);
    static void TrackPlacementOfferBuy(const std::string& placement, const std::string& offersSetId,
                                       const std::string& offerId);
    // "free_cookies" with "taken" / "ignored_in_shop" = "game_screen" or "main_menu".
    static void TrackPredictionTaken(Corvane::Screens::Screen screen);
    static void TrackPredictionIgnore(Corvane::Screens::Screen screen);
    // "with_elements": the names of the elements the counter showed, or "Empty".
    static void TrackClickOnShopButton(const std::vector<std::string>& activeElements);
    // A granted purchase of that price: recorded in the history (at most 1000,
    // oldest dropped first) and in the totals, and the purchase properties set.
    static void TrackIapProperty(double price);
    // The 30-day purchase revenue and count properties from the stored history;
    // nothing without history.
    static void TrackMonthIapProperty();
    // The stored history, oldest first; empty (with a log line) when it does not read.
    static std::vector<Iap> PurchasesHistory();
  };

  // Every event sent through these helpers so far in this run, oldest first.
  static const std::vector<SentEvent>& SentEvents();
  static void ClearSentEvents();

 private:
  static void Send(std::string name, kiln::Json parameters);
  static void Send(std::string name, const std::string& parameter, const std::string& value);
};

}  // namespace Corvane::Modules::Analytics
