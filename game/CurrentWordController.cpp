#include "game/CurrentWordController.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/GameCharactersPool.h"
#include "shell/audio/AudioController.h"

namespace Corvane::Screens::Game {

void CurrentWordController::Awake() {
  _rectTransform = GetGameObject().GetComponent<kiln::RectTransform>();
  _gridLayout = GetGameObject().GetComponent<kiln::GridLayoutGroup>();
}

void CurrentWordController::AppendCharacter(const std::string& character) {
  kiln::Tweening::Kill(ReleaseCharacterAnimationId, true);
  auto* tile = GameCharactersPool::Instance()->GetCharacter<CurrentWordCharacterController>(
      GameCharacter::CurrentWord, &GetTransform());
  if (!tile) {
    kiln::Log::Error("[CurrentWord] the letter pool has no current-word tile; \"" + character + "\" is not shown");
    return;
  }
  _characters.push_back(tile);
  tile->Setup(character);
  Layout();
}

void CurrentWordController::RemoveCharacter(int index) {
  if (index < 0 || index >= static_cast<int>(_characters.size())) return;
  ReturnToPool(_characters[index].Get());
  _characters.erase(_characters.begin() + index);
  Layout();
}

void CurrentWordController::RemoveAllCharacters() {
  for (auto& tile : _characters) ReturnToPool(tile.Get());
  _characters.clear();
  Layout();
}

std::string CurrentWordController::SelectedWord() const {
  std::string word;
  for (const auto& tile : _characters)
    if (tile) word += tile->Character();
  return word;
}

void CurrentWordController::ReturnToPool(CurrentWordCharacterController* tile) {
  if (!tile || GameCharactersPool::IsNull()) return;
  GameCharactersPool::Instance()->ReleasePoolItem(tile);
}

void CurrentWordController::DetachFromRow(CurrentWordCharacterController& tile) {
  tile.GetTransform().SetParent(&GameCharactersPool::Instance()->GetTransform(), true);
}

void CurrentWordController::ReleaseCharacters(SelectWordResult result) {
  kiln::Ref<CurrentWordController> self = this;
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  for (auto& tile : _characters) {
    if (!tile) continue;
    kiln::Tween hide = tile->PlayHideAnimation(result);
    kiln::Ref<CurrentWordCharacterController> ref = tile;
    kiln::OnCompletion(hide, [self, ref] {
      if (self && ref) self->ReturnToPool(ref.Get());
    });
    sequence.Join(hide);
  }
  sequence.SetId(ReleaseCharacterAnimationId);
  _characters.clear();
  Layout();
}

void CurrentWordController::AcceptWordAnimation(
    const std::vector<kiln::Ref<Crossword::CrosswordCharacterController>>& cells,
    std::function<void()> onCharacterLanded) {
  kiln::Ref<CurrentWordController> self = this;
  const size_t count = std::min(_characters.size(), cells.size());
  if (count != _characters.size() || count != cells.size())
    kiln::Log::Warning("[CurrentWord] " + std::to_string(_characters.size()) + " tiles fly into " +
                       std::to_string(cells.size()) + " cells; only the first " + std::to_string(count) + " pair up");
  for (size_t i = 0; i < count; ++i) {
    kiln::Ref<CurrentWordCharacterController> tile = _characters[i];
    kiln::Ref<Crossword::CrosswordCharacterController> cell = cells[i];
    if (!tile || !cell) continue;
    DetachFromRow(*tile);
    kiln::Sequence sequence = kiln::Tweening::NewSequence();
    sequence.Append(tile->PlayAcceptAnimation(cell->GetRectTransform(), AcceptDuration));
    sequence.AppendCallback([self, tile, onCharacterLanded] {
      if (self && tile) self->ReturnToPool(tile.Get());
      if (onCharacterLanded) onCharacterLanded();
    });
    kiln::Tween show = cell->PlayShowCharacterAnimation(0, true);
    if (show.IsActive()) sequence.Append(show);
  }
  for (size_t i = count; i < _characters.size(); ++i) ReturnToPool(_characters[i].Get());
  kiln::Sequence finish = kiln::Tweening::NewSequence();
  finish.AppendInterval(AcceptDuration);
  finish.AppendCallback([] {
    Corvane::Audio::AudioController::Instance()->PlayAudioAction(Corvane::Audio::AudioActionType::WordSuccessFinish);
  });
  _characters.clear();
  Layout();
}

void CurrentWordController::CollectExtraWord(kiln::RectTransform& target, std::function<void()> onCollected) {
  kiln::Ref<CurrentWordController> self = this;
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  for (size_t i = 0; i < _characters.size(); ++i) {
    kiln::Ref<CurrentWordCharacterController> tile = _characters[i];
    if (!tile) continue;
    DetachFromRow(*tile);
    kiln::Tween collect = tile->PlayCollectAnimation(target, CollectDuration);
    kiln::OnCompletion(collect, [self, tile] {
      if (self && tile) self->ReturnToPool(tile.Get());
    });
    sequence.Insert(CollectStep * static_cast<float>(i), collect);
  }
  sequence.OnComplete([onCollected] {
    if (onCollected) onCollected();
  });
  _characters.clear();
  Layout();
}

void CurrentWordController::Layout() {
  if (!_rectTransform) _rectTransform = GetGameObject().GetComponent<kiln::RectTransform>();
  if (!_gridLayout) _gridLayout = GetGameObject().GetComponent<kiln::GridLayoutGroup>();
  if (!_rectTransform || !_gridLayout) return;
  const int k = _rectTransform->ChildCount();
  if (k <= 0) return;
  kiln::Rect rect = _rectTransform->GetRect();
  const auto& padding = _gridLayout->padding;
  const float byHeight = rect.height - static_cast<float>(padding.top + padding.bottom);
  const float byWidth =
      (rect.width - static_cast<float>(padding.left + padding.right) - _gridLayout->spacing.x * static_cast<float>(k - 1)) /
      static_cast<float>(k);
  const float side = std::min(byHeight, byWidth);
  _gridLayout->cellSize = {side, side};
}

}  // namespace Corvane::Screens::Game
