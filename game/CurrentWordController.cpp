/*
 * Keeps the tiles of the current swipe in characters_ and hands them over to one of three
 * outcomes. Each outcome gives its tweens their own references to the tiles, then clears
 * characters_ and calls Layout, so the callbacks that return tiles to the pool do not depend on
 * the list. Tiles that fly away are first moved out of the row, while tiles that shake and fade
 * stay under it until they are done.
 */
#include "game/CurrentWordController.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/GameCharactersPool.h"
#include "shell/audio/AudioController.h"

namespace Corvane::Screens::Game {

void CurrentWordController::Awake() {
  rectTransform_ = GetGameObject().GetComponent<kiln::RectTransform>();
  gridLayout_ = GetGameObject().GetComponent<kiln::GridLayoutGroup>();
}

void CurrentWordController::AppendCharacter(const std::string& character) {
  // Completing the old release, rather than just killing it, lets its callbacks return the fading
  // tiles. It comes before the request below, so those tiles can serve the new word.
  kiln::Tweening::Kill(kReleaseCharacterAnimationId, true);
  auto* tile = GameCharactersPool::Instance()->GetCharacter<CurrentWordCharacterController>(
      GameCharacter::CurrentWord, &GetTransform());
  if (!tile) {
    kiln::Log::Error("[CurrentWord] the letter pool has no current-word tile; \"" + character + "\" is not shown");
    return;
  }
  characters_.push_back(tile);
  tile->Setup(character);
  Layout();
}

void CurrentWordController::RemoveCharacter(int index) {
  // An index outside the row is ignored, including -1 or 0 on an empty row.
  if (index < 0 || index >= static_cast<int>(characters_.size())) return;
  ReturnToPool(characters_[index].Get());
  characters_.erase(characters_.begin() + index);
  Layout();
}

void CurrentWordController::RemoveAllCharacters() {
  for (auto& tile : characters_) ReturnToPool(tile.Get());
  characters_.clear();
  Layout();
}

std::string CurrentWordController::SelectedWord() const {
  std::string word;
  for (const auto& tile : characters_)
    if (tile) word += tile->Character();
  return word;
}

// Tweens can end after the pool has gone; the tile is then left alone.
void CurrentWordController::ReturnToPool(CurrentWordCharacterController* tile) {
  if (!tile || GameCharactersPool::IsNull()) return;
  GameCharactersPool::Instance()->ReleasePoolItem(tile);
}

// Under the row, the grid would go on placing the tile during its flight, and Layout would still
// count it as a child.
void CurrentWordController::DetachFromRow(CurrentWordCharacterController& tile) {
  tile.GetTransform().SetParent(&GameCharactersPool::Instance()->GetTransform(), true);
}

void CurrentWordController::ReleaseCharacters(SelectWordResult result) {
  // The callbacks run later, so they hold Refs and test them first: the row or a tile may be
  // destroyed while the tiles fade.
  kiln::Ref<CurrentWordController> self = this;
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  for (auto& tile : characters_) {
    if (!tile) continue;
    kiln::Tween hide = tile->PlayHideAnimation(result);
    kiln::Ref<CurrentWordCharacterController> ref = tile;
    kiln::OnCompletion(hide, [self, ref] {
      if (self && ref) self->ReturnToPool(ref.Get());
    });
    sequence.Join(hide);
  }
  sequence.SetId(kReleaseCharacterAnimationId);
  characters_.clear();
  Layout();
}

void CurrentWordController::AcceptWordAnimation(
    const std::vector<kiln::Ref<Crossword::CrosswordCharacterController>>& cells,
    std::function<void()> onCharacterLanded) {
  kiln::Ref<CurrentWordController> self = this;
  // With 5 tiles and 4 cells, count is 4: tiles 0 to 3 fly, and tile 4 goes back to the pool
  // without animation in the loop further down.
  const size_t count = std::min(characters_.size(), cells.size());
  if (count != characters_.size() || count != cells.size())
    kiln::Log::Warning("[CurrentWord] " + std::to_string(characters_.size()) + " tiles fly into " +
                       std::to_string(cells.size()) + " cells; only the first " + std::to_string(count) + " pair up");
  for (size_t i = 0; i < count; ++i) {
    kiln::Ref<CurrentWordCharacterController> tile = characters_[i];
    kiln::Ref<Crossword::CrosswordCharacterController> cell = cells[i];
    if (!tile || !cell) continue;
    DetachFromRow(*tile);
    // Each pair has its own sequence: the flight, then the callback that returns the tile and
    // reports the landing, then the cell's letter. The cell's tween is created now but waits its
    // turn by being appended.
    kiln::Sequence sequence = kiln::Tweening::NewSequence();
    sequence.Append(tile->PlayAcceptAnimation(cell->GetRectTransform(), kAcceptDuration));
    sequence.AppendCallback([self, tile, onCharacterLanded] {
      if (self && tile) self->ReturnToPool(tile.Get());
      if (onCharacterLanded) onCharacterLanded();
    });
    kiln::Tween show = cell->PlayShowCharacterAnimation(0, true);
    if (show.IsActive()) sequence.Append(show);
  }
  for (size_t i = count; i < characters_.size(); ++i) ReturnToPool(characters_[i].Get());
  // The sound is timed separately from the pairs, so it plays once per word, when the 0.3 s
  // flights end, and not once per tile.
  kiln::Sequence finish = kiln::Tweening::NewSequence();
  finish.AppendInterval(kAcceptDuration);
  finish.AppendCallback([] {
    Corvane::Audio::AudioController::Instance()->PlayAudioAction(Corvane::Audio::AudioActionType::WordSuccessFinish);
  });
  characters_.clear();
  Layout();
}

void CurrentWordController::CollectExtraWord(kiln::RectTransform& target, std::function<void()> onCollected) {
  kiln::Ref<CurrentWordController> self = this;
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  for (size_t i = 0; i < characters_.size(); ++i) {
    kiln::Ref<CurrentWordCharacterController> tile = characters_[i];
    if (!tile) continue;
    DetachFromRow(*tile);
    kiln::Tween collect = tile->PlayCollectAnimation(target, kCollectDuration);
    kiln::OnCompletion(collect, [self, tile] {
      if (self && tile) self->ReturnToPool(tile.Get());
    });
    // Starts are staggered by position: four tiles start at 0, 0.1, 0.2 and 0.3 s, and the last
    // arrives at 0.3 + 0.5 = 0.8 s, which completes the sequence. A skipped null tile leaves its
    // gap in the timing.
    sequence.Insert(kCollectStep * static_cast<float>(i), collect);
  }
  sequence.OnComplete([onCollected] {
    if (onCollected) onCollected();
  });
  characters_.clear();
  Layout();
}

void CurrentWordController::Layout() {
  if (!rectTransform_) rectTransform_ = GetGameObject().GetComponent<kiln::RectTransform>();
  if (!gridLayout_) gridLayout_ = GetGameObject().GetComponent<kiln::GridLayoutGroup>();
  if (!rectTransform_ || !gridLayout_) return;
  // Counts the row's children, not characters_, so tiles still fading in the row keep their share
  // of the width. Stopping at zero also avoids a division by zero below.
  const int k = rectTransform_->ChildCount();
  if (k <= 0) return;
  kiln::Rect rect = rectTransform_->GetRect();
  const auto& padding = gridLayout_->padding;
  const float byHeight = rect.height - static_cast<float>(padding.top + padding.bottom);
  const float byWidth =
      (rect.width - static_cast<float>(padding.left + padding.right) - gridLayout_->spacing.x * static_cast<float>(k - 1)) /
      static_cast<float>(k);
  // The tighter direction decides. With 5 tiles, a 600 by 120 row, padding 10 on each side and
  // spacing 5, the height allows 100 and the width (600 - 20 - 20) / 5 = 112, so the side is 100.
  const float side = std::min(byHeight, byWidth);
  gridLayout_->cellSize = {side, side};
}

}  // namespace Corvane::Screens::Game
