/*
 * Guides the player to swipe one chosen word on the letter wheel, between the first and third
 * steps of the coin tutorial. The word is kept in the player prefs, so the message and the
 * guidance use the same one. Showing starts the guidance, skips to the third step, or returns to
 * the first when the stored word is not on this level. Guidance moves the wheel's parts under this
 * object and listens for swipes; hiding undoes that and queues the third step.
 */
#include "game/tutorials/CoinMidasSecondStepTutorialLogic.h"

#include <algorithm>

#include "data/PlayerPrefsKeys.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Text.h"
#include "engine/tween/Tweening.h"
#include "game/CurrentWordController.h"
#include "game/alphabet/CombineCharacterController.h"
#include "game/alphabet/GameAlphabetCharacterController.h"
#include "game/alphabet/GameAlphabetController.h"
#include "game/alphabet/PathDrawer.h"
#include "game/alphabet/TutorialCursor.h"
#include "game/alphabet/UIPathDrawer.h"
#include "game/crossword/CrosswordCharacterController.h"
#include "game/crossword/CrosswordController.h"
#include "game/crossword/mechanics/CoinMidasCrosswordMechanics.h"
#include "game/tutorials/TutorialsController.h"
#include "game/tutorials/crossword/CoinMidasFirstStepTutorialLogic.h"
#include "game/tutorials/crossword/CoinMidasTutorialSteps.h"

namespace Corvane::Tutorials {

namespace {

using Corvane::Models::Data::PlayerPrefsKeys;
using Corvane::Models::Data::WordInfo;
using LetterState = Corvane::Screens::Game::Alphabet::GameAlphabetCharacterController::CharacterState;

constexpr const char* kTutorialsLayer = "Tutorials";
constexpr const char* kDialogsLayer = "Dialogs";

}  // namespace

void CoinMidasSecondStepTutorialLogic::DeleteTutorialData() {
  kiln::PlayerPrefs::DeleteKey(PlayerPrefsKeys::kTutorialFalseCoinMidasWord);
}

std::string CoinMidasSecondStepTutorialLogic::FalseWord() {
  // A stored word is returned without a check against the current board; OnShow makes that check.
  if (kiln::PlayerPrefs::HasKey(PlayerPrefsKeys::kTutorialFalseCoinMidasWord))
    return kiln::PlayerPrefs::GetString(PlayerPrefsKeys::kTutorialFalseCoinMidasWord, "");
  auto* board = crosswordController.Get();
  auto* coin = CoinMidasTutorialSteps::CoinCell(board);
  const auto* level = board ? board->GetLevelInfo().get() : nullptr;
  if (!coin || !level) return "";
  const auto through = board->GetWordsInfoByCharacterController(*coin, false);
  auto isThrough = [&](const WordInfo& w) {
    return std::any_of(through.begin(), through.end(), [&](const WordInfo* t) { return t && *t == w; });
  };
  std::string word;
  // Looks for a word of the same length as an unguessed one through the coin cell, but not itself
  // passing through that cell: with CAT through the coin and DOG elsewhere, DOG is taken. Lengths
  // are in UTF-16 units, so multi-byte letters do not distort them.
  for (const WordInfo* unguessed : board->GetWordsInfoByCharacterController(*coin, true)) {
    const size_t length = kiln::Text::Utf16Length(unguessed->Word());
    for (const auto& candidate : level->Words)
      if (kiln::Text::Utf16Length(candidate.Word()) == length && !isThrough(candidate)) {
        word = candidate.Word();
        break;
      }
    if (!word.empty()) break;
  }
  // Failing that, a word whose first letter lies on the coin cell is used. If there is none
  // either, nothing is stored and the caller gets an empty string.
  if (word.empty())
    for (const WordInfo* t : through) {
      const auto cells = board->GetWordCharacterControllers(*t);
      if (!cells.empty() && cells.front().Get() == coin) {
        word = t->Word();
        break;
      }
    }
  if (word.empty()) return "";
  kiln::PlayerPrefs::SetString(PlayerPrefsKeys::kTutorialFalseCoinMidasWord, word);
  return word;
}

std::vector<::Extensions::Localization::FormatArg> CoinMidasSecondStepTutorialLogic::AdditionalWordsForMessage() {
  const std::string word = FalseWord();
  if (word.empty()) return {};
  return {kiln::Text::ToUpper(word)};
}

void CoinMidasSecondStepTutorialLogic::OnShow() {
  TutorialSetting::OnShow();
  wrongLevel_ = false;
  // Read before FalseWord(), which writes the key itself; read afterwards, it would be set for a
  // fresh pick too.
  const bool stored = kiln::PlayerPrefs::HasKey(PlayerPrefsKeys::kTutorialFalseCoinMidasWord);
  falseWord_ = FalseWord();
  auto* board = crosswordController.Get();
  const auto* level = board ? board->GetLevelInfo().get() : nullptr;
  const bool onLevel = level && !falseWord_.empty() &&
                       std::any_of(level->Words.begin(), level->Words.end(),
                                   [&](const WordInfo& w) { return w.Word() == falseWord_; });
  if (stored && !onLevel) {
    // A word of another level: the chain starts again at its first step.
    wrongLevel_ = true;
    DeleteTutorialData();
    CoinMidasTutorialSteps::DeleteCurrentStep();
    // The first step is made active, and checked in if found, before its event is raised. When
    // Midas() finds nothing, only the stored progress is reset.
    SetActivity(TutorialType::CoinMidasCrosswordMechanicFirstStep, true);
    if (CoinMidasTutorialSteps::Midas(board)) {
      auto* controller = TutorialsController::Instance();
      if (auto* first = kiln::FindObjectOfType<CoinMidasFirstStepTutorialLogic>()) controller->CheckIn(*first);
      controller->SetEvent(TutorialType::CoinMidasCrosswordMechanicFirstStep);
    }
    Hide();
    return;
  }
  if (falseWord_.empty()) {
    // No word to guide on this board: the step is passed over, never shown empty.
    kiln::Log::Warning("[CoinMidasSecondStepTutorialLogic] no false word on this level; the step is skipped");
    SetIsActivity(false);
    // Guide() has not run, so HideCallback returns before it reaches the third step; the step is
    // queued here instead.
    if (CoinMidasTutorialSteps::Midas(board)) {
      TutorialsController::Instance()->SetEvent(TutorialType::CoinMidasCrosswordMechanicThirdStep);
      CoinMidasTutorialSteps::StoreCurrentStep(TutorialType::CoinMidasCrosswordMechanicThirdStep);
    }
    Hide();
    return;
  }
  Guide();
}

void CoinMidasSecondStepTutorialLogic::Lift(kiln::Transform* part) {
  if (!part) return;
  // Parent and sibling index must be recorded before the move, since PutBack restores from them.
  lifted_.push_back({part, {part->Parent(), part->GetSiblingIndex()}});
  part->SetParent(&GetTransform(), true);
}

void CoinMidasSecondStepTutorialLogic::Guide() {
  auto* wheel = alphabetController.Get();
  if (!wheel) return;
  guiding_ = true;
  auto letters = wheel->ShowTutorial(falseWord_, true);
  if (auto* word = wheel->currentWordController.Get()) Lift(&word->GetTransform());
  if (auto* drawer = wheel->uiPathDrawer.Get()) Lift(&drawer->GetTransform());
  if (auto* circle = wheel->CharacterController()) Lift(&circle->GetTransform());
  if (auto* container = wheel->characterContainer.Get()) Lift(container);
  // Without a letter list from ShowTutorial, all the wheel's characters get the tutorial state.
  for (const auto& letter : letters ? *letters : wheel->Characters())
    if (auto* l = letter.Get()) l->SetDefaultState(LetterState::Tutorial);
  wheel->ShowTutorial(falseWord_, true);
  if (auto* cursor = wheel->GetTutorialCursor()) {
    if (auto* trail = cursor->Trail()) {
      trail->sortingLayerName = kTutorialsLayer;
      trail->sortingOrder = 1;
    }
    Lift(&cursor->GetTransform());
  }
  if (auto* line = wheel->pathDrawer.Get()) Lift(&line->GetTransform());
  wheel->ForceToOpenWord(falseWord_);
  // Subscribed last, so a selection raised during the setup above does not reach the handler.
  // HideCallback drops the subscription.
  selected_ = wheel->OnWordSelected.Add([this](const std::string& word) { OnWordSelected(word); });
}

// Case is ignored, so Dog matches DOG. Another word shows the guidance again instead of ending the
// step.
void CoinMidasSecondStepTutorialLogic::OnWordSelected(const std::string& word) {
  if (kiln::Text::ToLower(word) == kiln::Text::ToLower(falseWord_)) {
    Hide();
    return;
  }
  if (auto* wheel = alphabetController.Get()) {
    wheel->ShowTutorial(falseWord_, true);
    wheel->ForceToOpenWord(falseWord_);
  }
}

void CoinMidasSecondStepTutorialLogic::PutBack() {
  // Reverse order makes the indices right again: if neighbours at 2 and 3 are lifted in turn, both
  // record 2, as the second moves down once the first is gone. Putting the second back at 2 and
  // then the first at 2 pushes the second to 3.
  for (auto it = lifted_.rbegin(); it != lifted_.rend(); ++it) {
    auto* part = it->first.Get();
    auto* parent = it->second.first.Get();
    if (!part || !parent) continue;
    part->SetParent(parent, true);
    part->SetSiblingIndex(it->second.second);
  }
  lifted_.clear();
}

void CoinMidasSecondStepTutorialLogic::HideCallback() {
  selected_.Reset();
  // Only a guided run is undone, and clearing guiding_ makes a repeated call stop here.
  if (wrongLevel_ || !guiding_) return;
  guiding_ = false;
  SetIsActivity(false);
  PutBack();
  auto* wheel = alphabetController.Get();
  if (wheel)
    for (const auto& letter : wheel->Characters())
      if (auto* l = letter.Get()) l->SetDefaultState(LetterState::Default);
  if (auto* midas = CoinMidasTutorialSteps::Midas(crosswordController.Get())) {
    auto* controller = TutorialsController::Instance();
    controller->SetScreenBlockEvent();
    // Whichever comes first, the end of the animation or the time limit, cancels the other and
    // lifts the block, so the screen does not stay blocked if the animation never reports its end.
    auto release = [this] {
      midasMoved_.Reset();
      blockLimit_.Kill();
      if (!TutorialsController::IsNull())
        TutorialsController::Instance()->HideTutorialAndRemoveFromOrder(TutorialType::TutorialBlockScreen, 0);
    };
    midasMoved_ = midas->MidasMovingAnimationComplete.Add(release);
    // The release step uses this object, so the delayed call first checks through a handle that it
    // still exists.
    kiln::Ref<CoinMidasSecondStepTutorialLogic> self = this;
    blockLimit_ = kiln::Tweening::DelayedCall(kBlockScreenLimit, [self, release] {
      if (self) release();
    });
    controller->SetEvent(TutorialType::CoinMidasCrosswordMechanicThirdStep);
    CoinMidasTutorialSteps::StoreCurrentStep(TutorialType::CoinMidasCrosswordMechanicThirdStep);
  }
  // The wheel's own tutorial ends whether or not a Midas was found above.
  if (wheel) {
    wheel->HideTutorial();
    if (auto* cursor = wheel->GetTutorialCursor())
      if (auto* trail = cursor->Trail()) {
        trail->sortingLayerName = kDialogsLayer;
        trail->sortingOrder = 0;
      }
  }
}

}  // namespace Corvane::Tutorials
