#pragma once
// Base of the remote-configured mechanics, of which at most one joins a level.
//
// Gating (IsAvailable), with cur the one-based level (LevelId + 1): never on a daily
// level; off when LevelIds holds -cur; on when it holds cur; else on when the
// mechanic was created on this very level; else on from MinUnlockedLevel every
// PeriodicityOfLevels levels (every level when the period is 0 or less). A mechanic
// without its settings entry is never available.
#include <vector>

#include "game/MechanicsInfo.h"
#include "game/crossword/mechanics/base/BaseCrosswordMechanics.h"

namespace Corvane::Screens::Game::Crossword::Mechanics::Base {

class BaseConfiguredCrosswordMechanics : public BaseCrosswordMechanics {
 public:
  using MechanicsInfo = Corvane::Models::Data::Settings::GamePlay::Mechanics::MechanicsInfo;
  using BaseCrosswordMechanics::BaseCrosswordMechanics;

  bool IsAvailable() override;
  // Subscribes, keeps the tutorial record, then restores the mechanic when it was
  // created on this level, else creates it and records the creation.
  void OnCrosswordSetup() override;
  // Requests the mechanic's tutorial while it is on the board, then the tutorial hint.
  void OnShown() override;

  // The tutorial requested when the mechanic is shown; none by default.
  virtual Corvane::Tutorials::TutorialType GetTutorialType() const { return Corvane::Tutorials::TutorialType::None; }
  // Places the mechanic on a fresh board.
  virtual void CreateMechanic() = 0;
  // Places it again from its saved state.
  virtual void RestoreMechanic() = 0;
  // A mechanic tutorial made this level the tutorial level.
  virtual void OnTutorialActivation();
  virtual void IfIsTutorialLevelTryShowTutorialHint();
  virtual void TryShowTutorialHint() {}

  // The settings entry, looked up afresh on every call (null when missing).
  const MechanicsInfo* GetMechanicsInfo() const;
  // The one-based level number of the board's level.
  int CurrentLevel() const;
  bool NotDailyLevel() const;
  bool InBlackList() const;
  bool InForceList() const;
  bool MinLevelIsReached() const;
  bool RightPeriod() const;
  bool IsMechanicsLevel() const;
  // The one-based level at or before the current one on which the mechanic was last
  // due (the period grid or a forced level), or -1.
  int GetNearestLevelId() const;
  bool IsTutorialLevelNow() const { return isTutorialLevel_; }

 protected:
  bool isTutorialLevel_ = false;
};

}  // namespace Corvane::Screens::Game::Crossword::Mechanics::Base
