#pragma once
// The tutorials of the game: which one shows, and whether they may start.
//
// Least form: no tutorial exists yet, so none is ever active; the controller starts
// switched off and the start-up switches it on once the first screen shows.
#include <vector>

#include "foundation/KilnSingleton.h"
#include "game/tutorials/TutorialType.h"

namespace Corvane::Tutorials {

class TutorialsController : public Corvane::Utils::Singletons::KilnSingleton<TutorialsController> {
 public:
  // Whether a tutorial that covers the whole screen is showing (it takes the back key).
  static bool HasActiveFullScreenTutorial();
  // Asks for the tutorial of that type (least form: logged at info level and
  // remembered in Requests, in order).
  void SetEvent(TutorialType tutorialType);
  const std::vector<TutorialType>& Requests() const { return requests_; }
  // Whether a tutorial of that type is in the scene to be shown (least form: none is).
  bool HasTutorial(TutorialType /*tutorialType*/) const { return false; }

 protected:
  void Initialize() override;

 private:
  std::vector<TutorialType> requests_;
};

}  // namespace Corvane::Tutorials
