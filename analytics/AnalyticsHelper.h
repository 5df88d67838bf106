#pragma once
// Analytics reports grouped by the screen that sends them.
//
// Least form: the level-pack reports of the game screen and the shop button's click.
// Each builds its event ("levels_config", its one parameter named after the language
// code), hands it to the analytics fan-out and keeps it in SentEvents.
#include <string>
#include <vector>

#include "engine/Json.h"

namespace Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud {
struct ZavaruZuvudInfo;
}

namespace Corvane::Modules::DailyBonus {
enum class DailyBonusType : int;
enum class DailyBonusRewardType : int;
}  // namespace Corvane::Modules::DailyBonus

namespace Corvane::Modules::Analytics {

class AnalyticsHelper {
 public:
  struct SentEvent {
    std::string name;
    kiln::Json parameters;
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
    // A roulette bonus applied on the game screen. Least form: logged; its event
    // comes with the roulette.
    static void TrackUseZavaruZuvud(int levelId,
                                    const Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud::ZavaruZuvudInfo& bonusInfo,
                                    const std::string& language, bool fromRewarded);
  };

  class Shop {
   public:
    static constexpr const char* kClickOnShopEvent = "click_on_shop";
    // "with_elements": the names of the elements the counter showed, or "Empty".
    static void TrackClickOnShopButton(const std::vector<std::string>& activeElements);
    // The 30-day purchase revenue and count user properties, from the stored purchase
    // history. Least form: no history is kept yet, so nothing is set; it logs.
    static void TrackMonthIapProperty();
  };

  class Revenue {
   public:
    // Sends the ad revenue gathered over the configured period once it has passed.
    // Least form: no ad revenue is gathered yet; it logs.
    static void CheckTimeForAPeriodRevenueAndTrackIfNeed();
  };

  class DailyBonus {
   public:
    static constexpr const char* kDailyBonusEvent = "daily_bonus";
    // A claimed card: the session, the placement the dialog was opened from ("use_after"),
    // the card's payment kind and what it shows, both in lower case.
    static void TrackDailyBonus(int session, const std::string& placement,
                                Corvane::Modules::DailyBonus::DailyBonusType bonusType,
                                Corvane::Modules::DailyBonus::DailyBonusRewardType rewardType);
  };

  class Rewarded {
   public:
    static constexpr const char* kButtonShowEvent = "rewarded_button_show";
    static constexpr const char* kButtonChangeEvent = "rewarded_button_change";
    static constexpr const char* kButtonClickEvent = "rewarded_button_click";
    // A rewarded button shown, changed or clicked: one entry named by its placement,
    // whose value is the state ("ready", "no_advertise" or "no_internet").
    static void TrackRewardedButtonShow(const std::string& placement, const std::string& state);
    static void TrackRewardedButtonChange(const std::string& placement, const std::string& state);
    static void TrackRewardedButtonClick(const std::string& placement, const std::string& state);
  };

  // Every event sent so far in this run, oldest first.
  static const std::vector<SentEvent>& SentEvents();
  static void ClearSentEvents();

 private:
  static void Send(std::string name, kiln::Json parameters);
};

}  // namespace Corvane::Modules::Analytics
