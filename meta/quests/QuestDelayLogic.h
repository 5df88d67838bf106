#pragma once
// The delay, counted in levels, before the bird may be offered again. It runs from a
// start level for the first-offer delay, or for the next-offer delay while an offer
// is pending or the last activation lies within the configured window; the start
// level is cleared once per quest day (days begin at NextQuestDayStartsAtHour local
// time) on a day without any activation.
#include <optional>

#include "engine/DateTime.h"

namespace Corvane::Models::Data::Settings::Events::Quests {
class QuestGameEventSettings;
}

namespace Corvane::Modules::Quests {

class QuestLogic;

class QuestDelayLogic {
 public:
  using Settings = Corvane::Models::Data::Settings::Events::Quests::QuestGameEventSettings;
  static constexpr int kCurrentDelayInactive = -1;

  QuestDelayLogic(Settings& settings, QuestLogic& questLogic) : settings_(settings), questLogic_(questLogic) {}

  // A level opened on the game screen.
  void UpdateLevelInfo(int levelId);
  // The level lies inside the delay; never while no start level is set.
  bool CooldownIsActive(int levelId);
  int CurrentQuestLevelsDelay();
  bool IsNextQuestLevelsDelayActive();
  kiln::DateTime NextQuestLevelsDelayFinishDate();

  int CurrentDelayStartsFromLevel();
  void CurrentDelayStartsFromLevel(int value);
  kiln::DateTime DelayResetDate();
  void DelayResetDate(kiln::DateTime value);
  void ResetLoadedData();

 private:
  void TryResetDelayStartsLevel();

  Settings& settings_;
  QuestLogic& questLogic_;
  std::optional<kiln::DateTime> resetDate_;
};

}  // namespace Corvane::Modules::Quests
