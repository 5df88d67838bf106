#pragma once
// The firefly: opens the first letter of words that cross little and puts a coin on
// each of their other letters; one firefly per word, at most the owned count and the
// per-use cap. Fireflies fly out of the hint panel to their words.
#include <memory>
#include <vector>

#include "engine/Event.h"
#include "game/hints/BaseHintController.h"

namespace Corvane::Models::Data {
class WordInfo;
}
namespace Corvane::Screens::Game::Crossword {
class CrosswordController;
}

namespace Corvane::Screens::Game::Hints {

class FireflyHintController : public BaseHintController {
 public:
  static constexpr float kCoinStep = 0.15f;
  FireflyHintController(GameScreenController* screen)
      : BaseHintController(Corvane::Models::PlayerItem::Firefly, screen) {}
  void ShowHint(HintCallback onComplete) override;

  // Set once the reminder that no firefly is left has been shown.
  static bool ZeroValueShowed();
  static void ZeroValueShowed(bool value);

  struct Selection {
    // A pass found its words (possibly none: then the panel still slides).
    bool found = false;
    std::vector<const Corvane::Models::Data::WordInfo*> words;
  };
  // The words a use opens, in order, for `owned` fireflies and the per-use cap `cap`.
  // Candidates: unguessed words with a closed first letter and no event mechanic on
  // their cells. The passes take, up to n = min(owned, cap, crossing candidates):
  // the single-crossing words; then words sharing no cell with those; then words
  // whose first cell is no chosen word's first cell; the last pass adds the isolated
  // words and is bounded like the others by the owned count and the cap.
  static Selection SelectWords(const Crossword::CrosswordController& board, int owned, int cap);
};

}  // namespace Corvane::Screens::Game::Hints
