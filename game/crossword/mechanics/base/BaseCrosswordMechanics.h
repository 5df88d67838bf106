#pragma once
// A rule plugged into one board for one level. The board drives it in the order of
// its mechanic list: IsAvailable at set-up, OnCrosswordSetup, OnShown, OnWordFound,
// OnExtraWordFound, SaveCrosswordState on every save and OnLevelComplete; the cell
// events reach it through Subscribe. A mechanic object lives for one level set-up
// and does not keep its board alive.
#include <memory>
#include <string>
#include <vector>

#include "data/LevelInfo.h"
#include "data/WordInfo.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "game/crossword/mechanics/CrosswordMechanics.h"
#include "game/tutorials/TutorialType.h"

namespace Corvane::Screens::Game::Crossword {
class CrosswordController;
class CrosswordCharacterController;
}  // namespace Corvane::Screens::Game::Crossword

namespace Corvane::Screens::Game::Crossword::Mechanics::Base {

class BaseCrosswordMechanics {
 public:
  explicit BaseCrosswordMechanics(CrosswordController* crosswordController);
  virtual ~BaseCrosswordMechanics() = default;

  // The board it is bound to; null once the board is gone.
  CrosswordController* GetCrosswordController() const { return crosswordController_.Get(); }

  virtual Mechanics::CrosswordMechanics GetCrosswordMechanics() const = 0;
  // The tutorials that belong to the mechanic; none by default.
  virtual std::vector<Corvane::Tutorials::TutorialType> AllMechanicsTutorials() const { return {}; }
  // Whether the mechanic joins the level being set up.
  virtual bool IsAvailable() = 0;
  // Whether the mechanic is on the board now.
  virtual bool ExistsAtLevel() const = 0;
  // The base subscribes to the cells.
  virtual void OnCrosswordSetup() { Subscribe(); }
  virtual void OnShown() {}
  virtual void OnCharacterHinted(CrosswordCharacterController& character, kiln::Tween hintAnimation) = 0;
  virtual void OnCharacterFound(CrosswordCharacterController& character, kiln::Tween foundAnimation) = 0;
  virtual void OnWordFound(const Corvane::Models::Data::WordInfo& wordInfo, bool fromHint) = 0;
  virtual void OnExtraWordFound(const std::string& /*word*/) {}
  virtual void OnMechanicsUpdated(CrosswordCharacterController& character) = 0;
  // True when the mechanic has written the whole crossword state itself.
  virtual bool SaveCrosswordState(const Corvane::Models::Data::LevelInfo& /*levelInfo*/,
                                  const std::vector<std::string>& /*alreadyFoundWords*/) {
    return false;
  }
  virtual void OnLevelComplete() = 0;

  // Attaches OnCharacterHinted, OnCharacterFound and OnMechanicsUpdated to every
  // letter cell of the board; Unsubscribe detaches them.
  void Subscribe();
  void Unsubscribe();

  // Expires with the mechanic: callbacks that outlive a frame (tween completions)
  // hold this and check it before touching the mechanic.
  std::weak_ptr<void> Lifetime() const { return lifetime_; }

 private:
  std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
  kiln::Ref<CrosswordController> crosswordController_;
  kiln::SubscriptionBag cellSubscriptions_;
};

}  // namespace Corvane::Screens::Game::Crossword::Mechanics::Base
