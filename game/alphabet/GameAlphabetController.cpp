/*
 * Lays pooled letters on a circle and turns pointer movement into words. The hit tester calls
 * OnCharEnter, which grows or shortens the swipe: the selected letters, their centres and the
 * current word change in step. Update draws the line while the button is held; once it is up, the
 * word goes to the listener first and the selection and line are cleared after. The letter list is
 * in clockwise order and the hit tester works by index, so both a new level and a shuffle end in
 * SetupHitTester.
 */
#include "game/alphabet/GameAlphabetController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/input/Input.h"
#include "engine/platform/WordSpelling.h"
#include "engine/tween/Tweening.h"
#include "engine/tween/UiShortcuts.h"
#include "foundation/ListUtils.h"
#include "game/CurrentWordController.h"
#include "game/GameCharactersPool.h"
#include "shell/audio/AudioController.h"

namespace Corvane::Screens::Game::Alphabet {

namespace {

// Counter-clockwise for positive degrees, so the wheel passes a negative step: (0, 100) turned by
// -90 becomes (100, 0), the next place clockwise of four.
kiln::Vector2 Rotate(kiln::Vector2 v, float degrees) {
  const float r = degrees * (std::numbers::pi_v<float> / 180.0f);
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

kiln::Vector3 WorldCentre(const GameAlphabetCharacterController& character) {
  return character.RectTransform()->Position();
}

}  // namespace

// Fewer letters are drawn larger: with the default values, five letters give 1 + 0.075 * (7 - 5) =
// 1.15.
float GameAlphabetController::Scale() const {
  return 1 + scaleMultiplier * static_cast<float>(maxCharacters - charactersCount_);
}

// Fewer letters also sit nearer the centre: with the default values, five letters take 3 * (7 - 5)
// = 6 off the first letter's height.
kiln::Vector2 GameAlphabetController::Position() const {
  return initCharacterVector - kiln::Vector2{0, 1} * (offset * static_cast<float>(maxCharacters - charactersCount_));
}

IGameAlphabetListener* GameAlphabetController::GameAlphabetListener() const {
  // The raw pointer would dangle once a scene listener is destroyed, so the handle is asked first.
  // A listener that is no component has no such check and must be replaced or cleared before it
  // dies.
  if (listenerIsSceneObject_ && !listenerObject_) return nullptr;
  return listener_;
}

void GameAlphabetController::SetGameAlphabetListener(IGameAlphabetListener* listener) {
  listener_ = listener;
  auto* sceneListener = dynamic_cast<kiln::Component*>(listener);
  listenerObject_ = sceneListener;
  listenerIsSceneObject_ = sceneListener != nullptr;
}

void GameAlphabetController::Setup(const std::vector<std::string>& characters) {
  auto* pool = GameCharactersPool::Instance();
  for (auto& character : characters_)
    if (character) pool->ReleasePoolItem(character.Get());
  characters_.clear();

  path_.clear();
  usedCharacters_.clear();
  charactersCount_ = static_cast<int>(characters.size());

  // An empty wheel places nothing (and its hit tester then hits nothing), rather
  // than turning by a step of 360 / 0 degrees.
  kiln::Vector2 position = Position();
  const float scale = Scale();
  for (const auto& text : characters) {
    auto* character = pool->GetCharacter<GameAlphabetCharacterController>(GameCharacter::Alphabet);
    if (!character) {
      kiln::Log::Error("[GameAlphabetController] the letter pool has no wheel letter; letter '" + text +
                       "' left out");
      continue;
    }
    character->SetupCharacterCell(text, position, characterContainer.Get());
    character->GetTransform().SetLocalScale({scale, scale, scale});
    characters_.emplace_back(character);
    position = Rotate(position, -360.0f / static_cast<float>(charactersCount_));
  }

  forcedTutorialWord_.clear();
  HideTutorial();
  SetupHitTester();
}

void GameAlphabetController::SetupHitTester() {
  if (auto* hitTester = radialCharacterController_.Get()) {
    // The first letter stands straight up from the centre, so its y is the circle's radius and
    // serves as the ring's inner edge.
    hitTester->Setup(this, characters_, Position().y, Scale());
    hitTester->SetInteractable(true);
  }
}

GameAlphabetCharacterController* GameAlphabetController::OnCharEnter(GameAlphabetCharacterController* character) {
  // A letter counts only while the button is held, so hovering starts no swipe.
  if (!character || !kiln::Input::GetMouseButton(0)) return character;
  auto* currentWord = currentWordController.Get();
  // The letter's index in the swipe decides the case. A new letter is appended; with A, B, C
  // swiped, B has index 1 and 1 + 2 = 3, so C is taken back, while entering A or C changes
  // nothing.
  auto it = std::find_if(usedCharacters_.begin(), usedCharacters_.end(),
                         [character](const auto& c) { return c.Get() == character; });
  if (it == usedCharacters_.end()) {
    HideTutorial();
    character->PlaySelectAnimation();
    usedCharacters_.emplace_back(character);
    const kiln::Vector3 centre = WorldCentre(*character);
    path_.push_back({centre.x, centre.y});
    if (currentWord) currentWord->AppendCharacter(character->Character());
  } else if (usedCharacters_.size() == static_cast<size_t>(it - usedCharacters_.begin()) + 2) {
    // Back onto the letter before the last: the last one is taken back.
    if (auto* last = usedCharacters_.back().Get()) last->PlayUnselectAnimation();
    usedCharacters_.pop_back();
    path_.pop_back();
    // The size after the pop is the index the removed letter had.
    if (currentWord) currentWord->RemoveCharacter(static_cast<int>(usedCharacters_.size()));
  } else {
    return character;
  }
  PlaySelectSound();
  return character;
}

void GameAlphabetController::PlaySelectSound() const {
  // The index follows the swipe's length: 0 for the first letter, one lower again when a letter is
  // taken back.
  Corvane::Audio::AudioController::Instance()->PlayAudioAction(Corvane::Audio::AudioActionType::SelectCharacter,
                                                               static_cast<int>(usedCharacters_.size()) - 1);
}

void GameAlphabetController::Update() {
  if (kiln::Input::GetMouseButton(0)) {
    isMoving_ = true;
    if (auto* line = uiPathDrawer.Get()) line->UpdatePath(path_, kiln::Input::MousePosition());
    return;
  }
  isMoving_ = false;
  ReleaseCharacters();
  ClearPath();
}

void GameAlphabetController::ReleaseCharacters() {
  auto* currentWord = currentWordController.Get();
  IGameAlphabetListener* listener = GameAlphabetListener();
  // Runs on each frame without a held button, so an empty word must end it. The listener has to
  // empty the current word: letters left in it would be reported again on the next such frame.
  if (!listener || !currentWord || currentWord->Characters().empty()) return;
  const std::string text = currentWord->SelectedWord();
  if (forcedTutorialWord_.empty() || forcedTutorialWord_ == text) {
    // Cleared before the call, so a word forced from within the listener stays in force. The match
    // above is exact, case included.
    forcedTutorialWord_.clear();
    listener->OnWordSelected(*currentWord);
  } else {
    currentWord->ReleaseCharacters(SelectWordResult::Wrong);
  }
  OnWordSelected.Raise(text);
}

void GameAlphabetController::ClearPath() {
  if (usedCharacters_.empty() && path_.empty()) {
    if (auto* line = uiPathDrawer.Get(); line && !line->Path().empty()) line->ClearPath();
    return;
  }
  for (auto& character : usedCharacters_)
    if (character) character->PlayUnselectAnimation();
  if (auto* line = uiPathDrawer.Get()) line->ClearPath();
  path_.clear();
  usedCharacters_.clear();
}

void GameAlphabetController::UnselectWord() {
  if (auto* currentWord = currentWordController.Get()) currentWord->RemoveAllCharacters();
  ClearPath();
}

void GameAlphabetController::HideTutorial() {
  if (auto* cursor = tutorialCursor.Get()) cursor->Disable();
}

std::optional<std::vector<int>> GameAlphabetController::WordPlaces(const std::string& word) const {
  std::vector<int> places;
  for (const std::string& ch : kiln::Text::Characters(word)) {
    const std::string wanted = kiln::Text::ToLower(ch);
    int found = -1;
    for (int i = 0; i < static_cast<int>(characters_.size()); ++i) {
      const auto& character = characters_[static_cast<size_t>(i)];
      if (!character || kiln::Text::ToLower(character->Character()) != wanted) continue;
      // Skipping taken places lets a doubled letter use two cells: on P, A, P, E the word "pap"
      // gives 0, 1, 2, and a third P would give nullopt.
      if (std::find(places.begin(), places.end(), i) != places.end()) continue;
      found = i;
      break;
    }
    if (found < 0) return std::nullopt;
    places.push_back(found);
  }
  return places;
}

std::optional<std::vector<kiln::Vector2>> GameAlphabetController::WordPoints(const std::string& word) const {
  auto places = WordPlaces(word);
  if (!places) return std::nullopt;
  std::vector<kiln::Vector2> points;
  for (int place : *places) points.push_back(WorldCentre(*characters_[static_cast<size_t>(place)]).XY());
  return points;
}

void GameAlphabetController::OnEnable() {
  // The hook holds a handle, so a call after the wheel is destroyed leaves the path untouched. An
  // empty word yields no points and is answered with the error.
  kiln::Ref<GameAlphabetController> self = this;
  wordSpelling_ = kiln::WordSpelling::Register([self](const std::string& word, kiln::WordPath& path) {
    if (!self) return;
    if (auto points = self->WordPoints(word); points && !points->empty()) path.points = std::move(*points);
    else path.error = "the letter wheel has no letters for \"" + word + "\"";
  });
}

void GameAlphabetController::OnDisable() { wordSpelling_.Reset(); }

std::optional<GameAlphabetController::CharacterList> GameAlphabetController::ShowTutorial(const std::string& word,
                                                                                          bool withTrail) {
  if (word.empty()) {
    HideTutorial();
    return std::nullopt;
  }
  CharacterList taken;
  // Unlike in WordPlaces, a letter the wheel lacks is skipped: "cat" on a wheel with only C and A
  // still runs the cursor over two letters.
  for (const std::string& ch : kiln::Text::Characters(word)) {
    const std::string wanted = kiln::Text::ToLower(ch);
    for (auto& character : characters_) {
      if (!character) continue;
      if (std::find(taken.begin(), taken.end(), character) != taken.end()) continue;
      if (kiln::Text::ToLower(character->Character()) != wanted) continue;
      taken.push_back(character);
      break;
    }
  }
  auto* cursor = tutorialCursor.Get();
  if (taken.size() < 2 || !cursor) {
    HideTutorial();
    return std::nullopt;
  }
  cursor->GetTransform().SetPosition(WorldCentre(*taken.front()));
  std::vector<kiln::Vector3> points;
  for (size_t i = 1; i < taken.size(); ++i) points.push_back(WorldCentre(*taken[i]));
  // The cursor already stands on the first letter, so the path holds only the others, and the
  // duration is one per leg: 2 for three letters.
  cursor->DoPath(std::move(points), static_cast<float>(taken.size() - 1), withTrail, -1, kiln::PathType::CatmullRom,
                 kiln::Ease::InOutCubic);
  return taken;
}

void GameAlphabetController::ShuffleCharacters(std::function<void()> callback) {
  // Off until the letters land, as the centres the tester stored do not match while they move.
  if (auto* hitTester = radialCharacterController_.Get()) hitTester->SetInteractable(false);
  HideTutorial();
  ClearPath();

  std::vector<kiln::Vector2> positions;
  positions.reserve(characters_.size());
  kiln::Sequence gather = kiln::Tweening::NewSequence();
  for (auto& character : characters_) {
    auto* rect = character ? character->RectTransform() : nullptr;
    // A missing letter still gets an entry, so index i keeps meaning the i-th place.
    positions.push_back(rect ? rect->AnchoredPosition() : kiln::Vector2{});
    if (rect) gather.Join(kiln::DoAnchorPos(*rect, kiln::Vector2::Zero(), kShuffleMoveDuration));
  }
  kiln::Ref<GameAlphabetController> self = this;
  // If the wheel is destroyed during the shuffle, the remaining steps are dropped, the caller's
  // callback included.
  gather.OnComplete([self, positions = std::move(positions), callback = std::move(callback)]() mutable {
    if (self) self->OnShuffleGathered(std::move(positions), std::move(callback));
  });
}

void GameAlphabetController::OnShuffleGathered(std::vector<kiln::Vector2> positions, std::function<void()> callback) {
  // Only the list is shuffled, not the places: if A, B, C becomes C, A, B, then C moves to the
  // first place and the list is still in clockwise order.
  Corvane::Utils::ListUtils::ShuffleRandom(characters_);
  kiln::Sequence spread = kiln::Tweening::NewSequence();
  for (size_t i = 0; i < characters_.size() && i < positions.size(); ++i)
    if (auto* rect = characters_[i] ? characters_[i]->RectTransform() : nullptr)
      spread.Join(kiln::DoAnchorPos(*rect, positions[i], kShuffleMoveDuration));
  kiln::Ref<GameAlphabetController> self = this;
  spread.OnComplete([self, callback = std::move(callback)] {
    if (self) self->OnShuffleSpread(callback);
  });
}

void GameAlphabetController::OnShuffleSpread(const std::function<void()>& callback) {
  if (callback) callback();
  OnShuffleAnimationEnd.Raise();
  // Centres are read again only now that the letters have landed. This also turns the tester on,
  // overruling a callback that switched it off.
  SetupHitTester();
}

}  // namespace Corvane::Screens::Game::Alphabet
