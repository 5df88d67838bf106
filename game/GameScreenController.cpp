#include "game/GameScreenController.h"

#include <stdexcept>

#include "analytics/AnalyticsController.h"
#include "data/LevelInfo.h"
#include "data/PlayerGameProgress.h"
#include "data/PlayerInventory.h"
#include "data/settings/PlayerSystemSettings.h"
#include "engine/EnumNames.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "foundation/Consts.h"
#include "foundation/localization/Localization.h"
#include "game/CurrentWordController.h"
#include "game/alphabet/GameAlphabetController.h"
#include "game/crossword/CrosswordController.h"
#include "game/tutorials/TutorialsController.h"
#include "game/views/ExtraWordsCauldronView.h"
#include "shell/audio/AudioController.h"
#include "shell/dialogs/DialogsManager.h"

namespace Corvane::Screens::Game {

namespace {

using Corvane::Audio::AudioActionType;
using Corvane::Models::Data::LevelInfo;
using Corvane::Utils::Consts;

void Play(AudioActionType action) { Corvane::Audio::AudioController::Instance()->PlayAudioAction(action); }

}  // namespace

Views::ExtraWordsCauldronView* GameScreenController::ExtraWordsCauldronView() const {
  return extraWordsCauldronView.Get();
}

SelectWordResult GameScreenController::CheckSelectedWord(CurrentWordController& currentWordController) {
  Crossword::CrosswordController* board = crosswordController.Get();
  Views::ExtraWordsCauldronView* cauldron = extraWordsCauldronView.Get();
  const std::string word = kiln::Text::ToLower(currentWordController.SelectedWord());

  if (board && board->IsWordAlreadyFound(word)) {
    currentWordController.ReleaseCharacters(SelectWordResult::AlreadyFound);
    // A word found before that is no crossword word was an extra word.
    if (!board->ShowAlreadyFoundedWord(word) && cauldron) cauldron->PlayPulseAnimation();
    return SelectWordResult::AlreadyFound;
  }
  if (board && board->OnWordSelected(currentWordController)) return SelectWordResult::Correct;
  if (kiln::Text::Utf16Length(word) < static_cast<size_t>(Consts::MinExtraWordLength) ||
      !LevelInfo::IsWordInDictionary(word)) {
    currentWordController.ReleaseCharacters(SelectWordResult::Wrong);
    return SelectWordResult::Wrong;
  }

  if (board) board->OnExtraWordFound(word);
  auto& inventory = Corvane::Models::Data::PlayerInventory::Instance();
  inventory.ExtraWordsCount(inventory.ExtraWordsCount() + 1);
  if (cauldron) {
    cauldron->GetGameObject().SetActive(true);
    kiln::Ref<Views::ExtraWordsCauldronView> target = cauldron;
    currentWordController.CollectExtraWord(cauldron->RectTransform(), [target] {
      if (target) target->PlayPulseAnimation();
      Corvane::Tutorials::TutorialsController::Instance()->SetEvent(
          Corvane::Tutorials::TutorialType::ExtraWordsCouldronButton);
    });
  } else {
    currentWordController.ReleaseCharacters(SelectWordResult::ExtraWord);
  }
  Corvane::Modules::Analytics::AnalyticsController::Instance()->SetExtraWordsCount(inventory.ExtraWordsCount());
  return SelectWordResult::ExtraWord;
}

SelectWordResult GameScreenController::OnWordSelected(CurrentWordController& currentWordController) {
  const std::string selectedWord = currentWordController.SelectedWord();
  const SelectWordResult result = CheckSelectedWord(currentWordController);

  Crossword::CrosswordController* board = crosswordController.Get();
  const LevelInfo* level = board ? board->GetLevelInfo().get() : nullptr;
  if (level && level->IsAlphabetTutorialLevel)
    if (auto* wheel = alphabetController.Get()) wheel->ShowTutorial(board->GetFirstUnguessedWord().value_or(""), false);

  for (auto& processor : _gameProcessors)
    if (processor) processor->OnWordSelected(selectedWord, result);

  switch (result) {
    case SelectWordResult::Correct:
      ClearLastTriedWord();
      Play(AudioActionType::WordSuccessFly);
      break;
    case SelectWordResult::Wrong:
      CountWrongWord(selectedWord);
      Play(AudioActionType::WordFailed);
      break;
    case SelectWordResult::AlreadyFound:
      ClearLastTriedWord();
      Play(AudioActionType::WordAlreadyFound);
      break;
    case SelectWordResult::ExtraWord:
      ClearLastTriedWord();
      Corvane::Models::Data::PlayerGameProgress::Instance().AddWordToGameDictionary(selectedWord);
      Play(AudioActionType::WordBonus);
      break;
    case SelectWordResult::None:
      break;
    default:
      throw std::out_of_range("SelectWordResult " + std::to_string(static_cast<int>(result)));
  }

  if (level) {
    Corvane::Modules::Analytics::AnalyticsController::Instance()->TrackSelectWord(
        level->Type, selectedWord, level->LevelId(), result,
        Corvane::Models::Data::Settings::PlayerSystemSettings::LocaleName(), board->Mechanics());
  }
  return result;
}

void GameScreenController::OnWordAcceptedFromHint() {
  for (auto& processor : _gameProcessors)
    if (processor) processor->OnWordAcceptedFromHint();
}

void GameScreenController::ClearLastTriedWord() {
  _lastTriedWord.clear();
  _lastTriedWordCount = 0;
}

void GameScreenController::CountWrongWord(const std::string& selectedWord) {
  const std::string word = kiln::Text::ToLower(selectedWord);
  if (!_lastTriedWord.empty() && _lastTriedWord == word) {
    ++_lastTriedWordCount;
  } else {
    _lastTriedWord = word;
    _lastTriedWordCount = 1;
  }
  if (_lastTriedWordCount <= Consts::MaxTryWrongWordCount) return;

  const std::string shown = kiln::Text::ToUpper(selectedWord);
  std::string text = NoWordKey;
  if (auto* localization = Extensions::Localization::Localization::Instance()->Controller()) {
    const Extensions::Localization::FormatArg args[] = {shown};
    text = localization->GetFormatted(NoWordKey, args);
  }
  Corvane::Dialogs::DialogsManager::Instance()->ShowNotification(text, NoWordToastDuration);
  ClearLastTriedWord();
}

}  // namespace Corvane::Screens::Game
