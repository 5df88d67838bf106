#pragma once
// The row of letter tiles showing the word being swiped. The wheel appends and takes
// back letters; when the swipe is released, the row plays the outcome the word check
// chose: shake and fade (wrong, already found), fly into the board cells (crossword
// word), or fly into the extra-words cauldron (extra word). Characters is emptied as
// soon as an outcome starts, so the next swipe begins with an empty row while the
// previous tiles still animate; every tile returns to GameCharactersPool in the end.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/CurrentWordCharacterController.h"
#include "game/SelectWordResult.h"
#include "game/crossword/CrosswordCharacterController.h"

namespace Corvane::Screens::Game {

class CurrentWordController : public kiln::Component {
 public:
  static constexpr const char* kReleaseCharacterAnimationId = "ReleaseCharacterAnimation";
  // Flight of a tile into its board cell, and of an extra word's tiles.
  static constexpr float kAcceptDuration = 0.3f;
  static constexpr float kCollectDuration = 0.5f;
  static constexpr float kCollectStep = 0.1f;

  // Adds a tile for the letter at the end; a release still fading ends at once.
  void AppendCharacter(const std::string& character);
  // Returns the tile at `index` to the pool (the wheel takes back the last one).
  void RemoveCharacter(int index);
  // Returns every tile to the pool at once, without animation.
  void RemoveAllCharacters();
  // The tiles' letters joined, lower case.
  std::string SelectedWord() const;
  // The wrong, already-found and default outcome.
  void ReleaseCharacters(SelectWordResult result);
  // Tile i flies into cells[i] (same length as the word), which then shows its letter;
  // `onCharacterLanded` runs as each tile lands, 0.3 s after the start.
  void AcceptWordAnimation(const std::vector<kiln::Ref<Crossword::CrosswordCharacterController>>& cells,
                           std::function<void()> onCharacterLanded);
  // The tiles fly into `target` one after the other, 0.1 s apart, fading; `onCollected`
  // runs when the last has arrived.
  void CollectExtraWord(kiln::RectTransform& target, std::function<void()> onCollected);
  // Square tiles as large as fit the row.
  void Layout();

  const std::vector<kiln::Ref<CurrentWordCharacterController>>& Characters() const { return characters_; }

 protected:
  void Awake() override;

 private:
  void ReturnToPool(CurrentWordCharacterController* tile);
  // Moves a tile out of the row's layout, keeping its place on screen.
  void DetachFromRow(CurrentWordCharacterController& tile);

  std::vector<kiln::Ref<CurrentWordCharacterController>> characters_;
  kiln::Ref<kiln::RectTransform> rectTransform_;
  kiln::Ref<kiln::GridLayoutGroup> gridLayout_;
};

}  // namespace Corvane::Screens::Game
