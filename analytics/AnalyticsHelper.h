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

  // The "quests" event: offers missed, quests started and quests ended, each with
  // the quest span and the player's language.
  class Quests {
   public:
    static constexpr const char* kQuestsEvent = "quests";
    static void TrackMissedQuestActivation(int viewedLevels);
    static void TrackQuestStart(const Corvane::Modules::Quests::QuestTaskInfo& task, int viewedLevels);
    // Completed: the whole minutes left until `endDate`; else "out_of_time".
    static void TrackQuestEnd(const Corvane::Modules::Quests::QuestTaskInfo& task, int viewedLevels, bool completed,
                              const kiln::DateTime& endDate);
    // {type: letter}, {type: length} or the type, in snake case ("open_x_letters").
    static kiln::Json GetQuestTypeAndTaskInfo(const Corvane::Modules::Quests::QuestTaskInfo& task);
  };

  // Every event sent so far in this run, oldest first.
  static const std::vector<SentEvent>& SentEvents();
  static void ClearSentEvents();

 private:
  static void Send(std::string name, kiln::Json parameters);
};

}  // namespace Corvane::Modules::Analytics
