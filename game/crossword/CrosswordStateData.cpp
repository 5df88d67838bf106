/*
 * Takes a snapshot of a level's words and found words, stamped with the language in use at
 * construction, so later changes on the board do not reach the JSON text made from it.
 */
#include "game/crossword/CrosswordStateData.h"

#include "data/settings/PlayerSystemSettings.h"

namespace Corvane::Screens::Game::Crossword {

CrosswordStateData::CrosswordStateData(int levelId, const std::vector<Corvane::Models::Data::WordInfo>& words,
                                       const std::vector<std::string>& alreadyFoundWords)
    : LevelId(levelId),
      Locale(Corvane::Models::Data::Settings::PlayerSystemSettings::LocaleName()),
      AlreadyFoundWords(alreadyFoundWords) {
  Words.reserve(words.size());
  // Entries keep the order of `words`, and guessed words are stored too.
  for (const auto& word : words) Words.push_back({word.Word(), word.IsGuessed, word.HintPositions.InOrder()});
}

std::string CrosswordStateData::ToJson() const { return kiln::JsonUtility::ToJson(*this); }

}  // namespace Corvane::Screens::Game::Crossword
