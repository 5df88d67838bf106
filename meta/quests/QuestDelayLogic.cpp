/*
 * Decides whether a level lies in the stretch of levels where no quest is offered. UpdateLevelInfo
 * takes an opened level and sets or clears the start level in the preferences; CooldownIsActive
 * later measures a level against that start and the delay in force. The start level is read from
 * the preferences at each call, while the reset date is cached until ResetLoadedData.
 */
#include "meta/quests/QuestDelayLogic.h"

#include "data/PlayerPrefsKeys.h"
#include "engine/PlayerPrefs.h"
#include "foundation/PlayerPrefsExtensions.h"
#include "meta/quests/QuestActivationButtonLogic.h"
#include "meta/quests/QuestGameEventSettings.h"
#include "meta/quests/QuestLogic.h"

namespace Corvane::Modules::Quests {

namespace {
using Corvane::Models::Data::PlayerPrefsKeys;
}

void QuestDelayLogic::ResetLoadedData() { resetDate_.reset(); }

int QuestDelayLogic::CurrentDelayStartsFromLevel() {
  // Read through: the level settings also clear it when a language's level is reset.
  return kiln::PlayerPrefs::GetInt(PlayerPrefsKeys::QuestCurrentDelayStartsFromLevelInLocale(PlayerPrefsKeys::Locale()),
                                   kCurrentDelayInactive);
}

void QuestDelayLogic::CurrentDelayStartsFromLevel(int value) {
  kiln::PlayerPrefs::SetInt(PlayerPrefsKeys::QuestCurrentDelayStartsFromLevelInLocale(PlayerPrefsKeys::Locale()), value);
  kiln::PlayerPrefs::Save();
}

kiln::DateTime QuestDelayLogic::DelayResetDate() {
  if (!resetDate_)
    resetDate_ = Corvane::Utils::PlayerPrefsExtensions::GetDateTime(PlayerPrefsKeys::QuestDelayResetDate(),
                                                                   kiln::DateTime::MinValue());
  return *resetDate_;
}

void QuestDelayLogic::DelayResetDate(kiln::DateTime value) {
  resetDate_ = value;
  Corvane::Utils::PlayerPrefsExtensions::SetDateTime(PlayerPrefsKeys::QuestDelayResetDate(), value);
}

// After a reset the stored date is the present moment, so later calls stop at the date comparison
// until that quest day has ended. With no date stored, MinValue lets the first call through.
void QuestDelayLogic::TryResetDelayStartsLevel() {
  if (questLogic_.FirstQuestIsActivatedToday()) return;
  const kiln::DateTime now = kiln::DateTime::Now();
  if (now <= QuestLogic::QuestDayEndOf(DelayResetDate(), settings_.NextQuestDayStartsAtHour)) return;
  DelayResetDate(now);
  CurrentDelayStartsFromLevel(kCurrentDelayInactive);
}

void QuestDelayLogic::UpdateLevelInfo(int levelId) {
  // Must run first: a start level cleared here for the new day can then be set to this level in
  // the same call.
  TryResetDelayStartsLevel();
  if (questLogic_.CurrentQuestIsActive())
    CurrentDelayStartsFromLevel(kCurrentDelayInactive);
  else if (CurrentDelayStartsFromLevel() == kCurrentDelayInactive)
    CurrentDelayStartsFromLevel(levelId);
}

bool QuestDelayLogic::IsNextQuestLevelsDelayActive() { return NextQuestLevelsDelayFinishDate() > kiln::DateTime::Now(); }

kiln::DateTime QuestDelayLogic::NextQuestLevelsDelayFinishDate() {
  // The earlier end wins: a 60-minute window opened 20 minutes before the quest day ends lasts
  // only 20 minutes.
  const kiln::DateTime windowEnd =
      questLogic_.CurrentQuestActivationDate().AddMinutes(settings_.NextQuestLevelsDelayDurationInMinutes);
  const kiln::DateTime dayEnd = questLogic_.QuestDayEnd();
  return windowEnd < dayEnd ? windowEnd : dayEnd;
}

int QuestDelayLogic::CurrentQuestLevelsDelay() {
  if (IsNextQuestLevelsDelayActive()) return settings_.NextQuestLevelsDelayProperty();
  if (!questLogic_.ActivationButton().QuestActivationShowed()) return settings_.FirstQuestLevelsDelayProperty();
  return settings_.NextQuestLevelsDelayProperty();
}

bool QuestDelayLogic::CooldownIsActive(int levelId) {
  const int start = CurrentDelayStartsFromLevel();
  // No start level: nothing is delayed (the range would otherwise begin at -1).
  if (start == kCurrentDelayInactive || levelId < start) return false;
  // The start level itself counts: start 10 with a delay of 3 holds back levels 10, 11 and 12 and
  // frees 13, and a delay of 0 holds back none.
  return levelId <= start + CurrentQuestLevelsDelay() - 1;
}

}  // namespace Corvane::Modules::Quests
