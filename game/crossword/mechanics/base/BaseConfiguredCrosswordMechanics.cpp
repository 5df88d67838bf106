/*
 * Decides from the settings whether a mechanic joins the current level, then sets it up.
 * IsAvailable combines the level lists, the creation record and the period grid; OnCrosswordSetup
 * settles the tutorial record and calls the derived class's RestoreMechanic or CreateMechanic.
 * OnShown belongs after set-up, because it reads the isTutorialLevel_ that set-up leaves.
 */
#include "game/crossword/mechanics/base/BaseConfiguredCrosswordMechanics.h"

#include <algorithm>
#include <climits>

#include "data/settings/GameSettings.h"
#include "game/crossword/CrosswordController.h"
#include "game/crossword/mechanics/MechanicsHelper.h"
#include "game/tutorials/TutorialsController.h"

namespace Corvane::Screens::Game::Crossword::Mechanics::Base {

namespace {
using LevelType = Corvane::Models::Data::LevelInfo::LevelType;
}

const BaseConfiguredCrosswordMechanics::MechanicsInfo* BaseConfiguredCrosswordMechanics::GetMechanicsInfo() const {
  return Corvane::Models::Data::Settings::GameSettings::Instance().MechanicsSettings.GetMechanicsSettings(
      GetCrosswordMechanics());
}

int BaseConfiguredCrosswordMechanics::CurrentLevel() const { return MechanicsHelper::BoardLevelId(*this) + 1; }

bool BaseConfiguredCrosswordMechanics::NotDailyLevel() const {
  const CrosswordController* board = GetCrosswordController();
  return board && board->GetLevelInfo() && board->GetLevelInfo()->Type != LevelType::DailyLevel;
}

bool BaseConfiguredCrosswordMechanics::InBlackList() const {
  const MechanicsInfo* info = GetMechanicsInfo();
  return info && info->ListsLevel(-CurrentLevel());
}

bool BaseConfiguredCrosswordMechanics::InForceList() const {
  const MechanicsInfo* info = GetMechanicsInfo();
  return info && info->ListsLevel(CurrentLevel());
}

bool BaseConfiguredCrosswordMechanics::MinLevelIsReached() const {
  const MechanicsInfo* info = GetMechanicsInfo();
  return info && CurrentLevel() >= info->MinUnlockedLevel;
}

// Use it together with MinLevelIsReached: with MinUnlockedLevel 10 and a period of 5 it holds on
// 10, 15 and 20, but also on 5, since -5 % 5 is 0. The early return for a period of 0 also avoids
// a division by zero.
bool BaseConfiguredCrosswordMechanics::RightPeriod() const {
  const MechanicsInfo* info = GetMechanicsInfo();
  if (!info) return false;
  if (info->PeriodicityOfLevels <= 0) return true;
  return (CurrentLevel() - info->MinUnlockedLevel) % info->PeriodicityOfLevels == 0;
}

bool BaseConfiguredCrosswordMechanics::IsMechanicsLevel() const {
  if (!GetMechanicsInfo()) return false;
  if (MechanicsHelper::IsMechanicsCreatedOnLevel(*this)) return true;
  return MinLevelIsReached() && RightPeriod();
}

// The order sets the priority: a level listed as both 12 and -12 is off, and -12 also beats a
// creation record for that level.
bool BaseConfiguredCrosswordMechanics::IsAvailable() {
  if (!GetMechanicsInfo()) return false;
  if (!NotDailyLevel()) return false;
  if (InBlackList()) return false;
  if (InForceList()) return true;
  return IsMechanicsLevel();
}

int BaseConfiguredCrosswordMechanics::GetNearestLevelId() const {
  const MechanicsInfo* info = GetMechanicsInfo();
  if (!info) return -1;
  const int cur = CurrentLevel();
  if (IsMechanicsLevel() || InForceList()) return cur;
  int a = 0;
  if (MinLevelIsReached()) {
    const int p = info->PeriodicityOfLevels;
    // Rounds down to the period grid: level 17 with MinUnlockedLevel 10 and period 5 gives 17 - 7
    // % 5 = 15.
    a = p > 0 ? cur - (cur - info->MinUnlockedLevel) % p : info->MinUnlockedLevel;
  }
  // Without a grid level, the earliest forced level bounds the search. With cur 8 and LevelIds {3,
  // 6} it is 3, and the scan below goes down from 8 and returns 6.
  if (a == 0) {
    int smallest = INT_MAX;
    for (int level : info->LevelIds)
      if (level > 0) smallest = std::min(smallest, level);
    a = smallest == INT_MAX ? 0 : smallest;
    if (a > cur) return -1;
  }
  for (int c = cur; c >= a && c > 0; --c)
    if (info->ListsLevel(c)) return c;
  return a > 0 ? a : -1;
}

void BaseConfiguredCrosswordMechanics::OnCrosswordSetup() {
  Subscribe();
  const int levelId = MechanicsHelper::BoardLevelId(*this);
  const int tutorialLevel = MechanicsHelper::TutorialLevel(*this);
  const int created = MechanicsHelper::MechanicsCreationLevel(*this);
  // With neither a tutorial nor a creation record, this level becomes the tutorial level. A
  // creation on an earlier level without a tutorial record counts the tutorial as passed.
  if (tutorialLevel != MechanicsHelper::kNoLevel) {
    isTutorialLevel_ = tutorialLevel == levelId;
  } else if (created == MechanicsHelper::kNoLevel) {
    MechanicsHelper::ActivateTutorialOnLevel(*this, 0);
    isTutorialLevel_ = true;
  } else if (created < levelId) {
    MechanicsHelper::PassTutorial(*this);
  }
  if (created == levelId) {
    RestoreMechanic();
  } else {
    CreateMechanic();
    // Recorded even when CreateMechanic placed nothing, so setting this level up again restores
    // instead of trying a new placement.
    MechanicsHelper::MechanicsOnLevelCreated(*this);
  }
}

void BaseConfiguredCrosswordMechanics::OnShown() {
  const auto tutorial = GetTutorialType();
  if (tutorial != Corvane::Tutorials::TutorialType::None && ExistsAtLevel())
    Corvane::Tutorials::TutorialsController::Instance()->SetEvent(tutorial);
  IfIsTutorialLevelTryShowTutorialHint();
}

void BaseConfiguredCrosswordMechanics::OnTutorialActivation() {
  isTutorialLevel_ = true;
  MechanicsHelper::ActivateTutorialOnLevel(*this, MechanicsHelper::BoardLevelId(*this));
  TryShowTutorialHint();
}

void BaseConfiguredCrosswordMechanics::IfIsTutorialLevelTryShowTutorialHint() {
  if (isTutorialLevel_) TryShowTutorialHint();
}

}  // namespace Corvane::Screens::Game::Crossword::Mechanics::Base
