#include "game/alphabet/BaseCharacterController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/alphabet/GameAlphabetCharacterController.h"
#include "game/alphabet/IGameCharacterListener.h"

namespace Corvane::Screens::Game::Alphabet {

void BaseCharacterController::Setup(IGameCharacterListener* listener, const CharacterList& characters,
                                    float minRadius, float scale) {
  _characterScale = scale;
  _minRadius = minRadius;
  _listener = listener;
  auto* sceneListener = dynamic_cast<kiln::Component*>(listener);
  _listenerObject = sceneListener;
  _listenerIsSceneObject = sceneListener != nullptr;
  _characters = characters;
  _activeCharacters = characters;
  _characterPositions.clear();
  _characterPositions.reserve(characters.size());
  for (const auto& character : characters) {
    kiln::Vector2 centre;
    if (character) {
      const kiln::Vector3 world = character->RectTransform()->Position();
      if (auto local = ToRectSpace({world.x, world.y})) centre = *local;
    }
    _characterPositions.push_back(centre);
  }
}

void BaseCharacterController::SetActiveCharacters(const std::optional<CharacterList>& characters) {
  _activeCharacters = characters ? *characters : _characters;
}

void BaseCharacterController::SetParent(kiln::Transform* parent) {
  kiln::Transform* target = parent ? parent : baseParent.Get();
  if (target) GetTransform().SetParent(target, true);
}

bool BaseCharacterController::IsInSector(kiln::Vector2 point, int index, int count, float deadZone) {
  if (count <= 0) return false;
  const float sector = 360.0f / static_cast<float>(count);
  // Clockwise from straight up, shifted by half a sector so that letter 0's sector
  // starts at 0; every term is in degrees.
  float angle = std::atan2(point.x, point.y) * (180.0f / std::numbers::pi_v<float>) + sector / 2;
  if (angle < 0) angle += 360.0f;
  const float dead = deadZone / (2.0f * static_cast<float>(count));
  return dead + sector * static_cast<float>(index) < angle && angle < sector * static_cast<float>(index + 1) - dead;
}

void BaseCharacterController::CheckPointer(const kiln::PointerEventData& eventData) {
  if (!_isInteractable) return;
  const kiln::GameObject* self = &GetGameObject();
  const bool hovered = std::any_of(eventData.hovered.begin(), eventData.hovered.end(),
                                   [self](const kiln::Ref<kiln::GameObject>& o) { return o.Get() == self; });
  if (!hovered) return;
  const kiln::Vector3 world = eventData.pointerCurrentRaycast.worldPosition;
  auto point = ToRectSpace({world.x, world.y});
  if (!point) return;
  const int index = FindCharacterIndex(*point);
  if (index < 0 || index == _currentZone) return;
  _currentZone = index;
  if (_listenerIsSceneObject && !_listenerObject) return;
  if (_listener && _characters[static_cast<size_t>(index)])
    _listener->OnCharEnter(_characters[static_cast<size_t>(index)].Get());
}

bool BaseCharacterController::IsActive(const GameAlphabetCharacterController* character) const {
  return std::any_of(_activeCharacters.begin(), _activeCharacters.end(),
                     [character](const auto& c) { return c.Get() == character; });
}

std::optional<kiln::Vector2> BaseCharacterController::ToRectSpace(kiln::Vector2 screenPoint) const {
  kiln::RectTransform* space = rect.Get();
  if (!space) space = kiln::GetRectTransform(GetGameObject());
  if (!space) return std::nullopt;
  kiln::Vector2 local;
  if (!kiln::RectTransformUtility::ScreenPointToLocalPointInRectangle(*space, screenPoint, local)) return std::nullopt;
  return local;
}

}  // namespace Corvane::Screens::Game::Alphabet
