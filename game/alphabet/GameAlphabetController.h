#pragma once
// The letter wheel. It lays the level's letters out clockwise on a circle, grows
// and takes back the swipe as its hit tester reports letters, draws the path, and
// hands the swiped word to its listener on the first frame the primary pointer is
// no longer held. It also shuffles the letters and runs the guiding cursor.
//
// Spelling a word by pointer input: press on the first letter's centre, move over
// the centres of the others, and release in a later frame than the last move (the
// release is read per frame, after the frame's pointer events). A letter's centre
// in screen coordinates is its rect transform's world position; WordPoints gives
// them for a word, and while the wheel is enabled it answers the engine's
// word-spelling hook with them, so a script can swipe a word by name.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/alphabet/CombineCharacterController.h"
#include "game/alphabet/GameAlphabetCharacterController.h"
#include "game/alphabet/IGameAlphabetListener.h"
#include "game/alphabet/IGameCharacterListener.h"
#include "game/alphabet/PathDrawer.h"
#include "game/alphabet/TutorialCursor.h"
#include "game/alphabet/UIPathDrawer.h"

namespace Corvane::Screens::Game {
class CurrentWordController;
}

namespace Corvane::Screens::Game::Alphabet {

class GameAlphabetController : public kiln::Component, public IGameCharacterListener {
 public:
  using CharacterList = std::vector<kiln::Ref<GameAlphabetCharacterController>>;

  static constexpr float kShuffleMoveDuration = 0.3f;

  // Scene values.
  int maxCharacters = 7;
  float scaleMultiplier = 0.075f;
  float offset = 3;
  // The first letter's place, relative to the wheel's centre, for `maxCharacters`
  // letters; it points straight up, as the hit test assumes.
  kiln::Vector2 initCharacterVector;
  kiln::Ref<kiln::RectTransform> characterContainer;
  kiln::Ref<TutorialCursor> tutorialCursor;
  kiln::Ref<CombineCharacterController> radialCharacterController_;
  kiln::Ref<CurrentWordController> currentWordController;
  kiln::Ref<UIPathDrawer> uiPathDrawer;
  kiln::Ref<PathDrawer> pathDrawer;

  // The released word's text, also when it was dropped under a forced word.
  kiln::Event<std::string> OnWordSelected;
  kiln::Event<> OnShuffleAnimationEnd;

  // Builds the wheel for a level's letters, in the order the level gives them.
  void Setup(const std::vector<std::string>& characters);
  // Shuffles which letter sits in which place; `callback` runs when they have landed.
  void ShuffleCharacters(std::function<void()> callback);
  // Starts the looping cursor over the word's letters; nullopt (cursor hidden) for
  // an empty word or fewer than two letters found on the wheel.
  std::optional<CharacterList> ShowTutorial(const std::string& word, bool withTrail);
  void HideTutorial();
  // Drops the current swipe: the current word, the path and the selection.
  void UnselectWord();
  // Until this word is released, any other released word is dropped as wrong.
  void ForceToOpenWord(const std::string& word) { forcedTutorialWord_ = word; }

  GameAlphabetCharacterController* OnCharEnter(GameAlphabetCharacterController* character) override;

  CombineCharacterController* CharacterController() const { return radialCharacterController_.Get(); }
  TutorialCursor* GetTutorialCursor() const { return tutorialCursor.Get(); }
  IGameAlphabetListener* GameAlphabetListener() const;
  // The listener is not kept alive: a scene listener is held by handle.
  void SetGameAlphabetListener(IGameAlphabetListener* listener);
  float Scale() const;
  kiln::Vector2 Position() const;

  // The wheel places that spell the word: for each character (any case) the first
  // place in wheel order holding that letter and not taken yet; nullopt when the
  // wheel lacks one of them.
  std::optional<std::vector<int>> WordPlaces(const std::string& word) const;
  // Those places' centres in screen coordinates.
  std::optional<std::vector<kiln::Vector2>> WordPoints(const std::string& word) const;

  // The letters in wheel order (clockwise from the first).
  const CharacterList& Characters() const { return characters_; }
  // The letters of the current swipe, in order.
  const CharacterList& UsedCharacters() const { return usedCharacters_; }
  const std::string& ForcedTutorialWord() const { return forcedTutorialWord_; }
  int CharactersCount() const { return charactersCount_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ClearPath();
  void ReleaseCharacters();
  void SetupHitTester();
  void PlaySelectSound() const;
  void OnShuffleGathered(std::vector<kiln::Vector2> positions, std::function<void()> callback);
  void OnShuffleSpread(const std::function<void()>& callback);

  IGameAlphabetListener* listener_ = nullptr;
  kiln::Ref<kiln::Component> listenerObject_;
  bool listenerIsSceneObject_ = false;

  CharacterList characters_;
  CharacterList usedCharacters_;
  std::vector<kiln::Vector2> path_;
  bool isMoving_ = false;
  std::string forcedTutorialWord_;
  int charactersCount_ = 0;
  kiln::Subscription wordSpelling_;
};

}  // namespace Corvane::Screens::Game::Alphabet
