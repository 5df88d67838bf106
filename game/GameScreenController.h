#pragma once
// The game screen: one crossword level. The screen router opens and shows it.
//
// It receives every released swipe of the letter wheel (OnWordSelected) and judges
// it: a word already found, a crossword word, a wrong word or an extra word. The
// same wrong word tried twice in a row shows the "GameScreen.NoWord" toast.
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "game/SelectWordResult.h"
#include "game/alphabet/IGameAlphabetListener.h"
#include "game/processors/BaseGameProcessor.h"
#include "shell/screens/BaseScreenController.h"

namespace Corvane::Screens::Game {

class CurrentWordController;

namespace Crossword {
class CrosswordController;
}
namespace Alphabet {
class GameAlphabetController;
}
namespace Views {
class ExtraWordsCauldronView;
}

class GameScreenController : public Corvane::Screens::BaseScreenController, public Alphabet::IGameAlphabetListener {
 public:
  // The text key of the toast for a wrong word tried again; {0} is the word.
  static constexpr const char* NoWordKey = "GameScreen.NoWord";
  static constexpr float NoWordToastDuration = 1.5f;

  // Scene fields.
  kiln::Ref<Crossword::CrosswordController> crosswordController;
  kiln::Ref<Alphabet::GameAlphabetController> alphabetController;
  kiln::Ref<Views::ExtraWordsCauldronView> extraWordsCauldronView;

  Corvane::Screens::Screen Screen() const override { return Corvane::Screens::Screen::Game; }

  // A released swipe: classified, then the wheel's tutorial, the processors, the
  // wrong-word counter with its toast, the result's sound and the report, in that
  // order. Returns the classification.
  SelectWordResult OnWordSelected(CurrentWordController& currentWordController) override;
  // The classification alone, with the board's, the row's and the cauldron's
  // reactions and the extra-word counter.
  SelectWordResult CheckSelectedWord(CurrentWordController& currentWordController);
  // The board completed a word from a hint.
  void OnWordAcceptedFromHint();

  Views::ExtraWordsCauldronView* ExtraWordsCauldronView() const;
  // The processors of the current level, told about every swipe in list order.
  std::vector<std::unique_ptr<BaseGameProcessor>>& GameProcessors() { return _gameProcessors; }

  // The wrong word tried last (lower case, empty for none) and how many times in a row.
  const std::string& LastTriedWord() const { return _lastTriedWord; }
  int LastTriedWordCount() const { return _lastTriedWordCount; }

 private:
  void ClearLastTriedWord();
  void CountWrongWord(const std::string& selectedWord);

  std::string _lastTriedWord;
  int _lastTriedWordCount = 0;
  std::vector<std::unique_ptr<BaseGameProcessor>> _gameProcessors;
};

}  // namespace Corvane::Screens::Game
