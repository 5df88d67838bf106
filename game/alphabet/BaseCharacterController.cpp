/*
 * Turns pointer events over the wheel into OnCharEnter calls on a listener. Setup stores the
 * letters and their centres in the rect's local space, and CheckPointer converts the pointer
 * through the same ToRectSpace, so the two can be compared. FindCharacterIndex then yields an
 * index into the stored letters, and the listener hears of it when the index differs from the
 * current zone. Setup has to run first, because that index is used on its list.
 */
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
  characterScale_ = scale;
  minRadius_ = minRadius;
  listener_ = listener;
  auto* sceneListener = dynamic_cast<kiln::Component*>(listener);
  listenerObject_ = sceneListener;
  // Remembers that the listener was a component, so that a listenerObject_ gone null later can be
  // told from a listener that never was one.
  listenerIsSceneObject_ = sceneListener != nullptr;
  characters_ = characters;
  activeCharacters_ = characters;
  characterPositions_.clear();
  characterPositions_.reserve(characters.size());
  for (const auto& character : characters) {
    // A null letter, or one whose position cannot be converted, keeps this default; an entry is
    // pushed regardless, so positions and letters share indexes.
    kiln::Vector2 centre;
    if (character) {
      const kiln::Vector3 world = character->RectTransform()->Position();
      if (auto local = ToRectSpace({world.x, world.y})) centre = *local;
    }
    characterPositions_.push_back(centre);
  }
}

void BaseCharacterController::SetActiveCharacters(const std::optional<CharacterList>& characters) {
  // No value restores the full list, while an empty list leaves no letter active.
  activeCharacters_ = characters ? *characters : characters_;
}

void BaseCharacterController::SetParent(kiln::Transform* parent) {
  kiln::Transform* target = parent ? parent : baseParent.Get();
  if (target) GetTransform().SetParent(target, true);
}

// With 4 letters a sector is 90 degrees, and a deadZone of 40 trims 40 / 8 = 5 from each side. A
// point straight up gives 45, inside letter 0's range of 5 to 85; one straight right gives 135, in
// letter 1's. The bounds themselves belong to no letter.
bool BaseCharacterController::IsInSector(kiln::Vector2 point, int index, int count, float deadZone) {
  if (count <= 0) return false;
  const float sector = 360.0f / static_cast<float>(count);
  // Clockwise from straight up, shifted by half a sector so that letter 0's sector
  // starts at 0; every term is in degrees.
  float angle = std::atan2(point.x, point.y) * (180.0f / std::numbers::pi_v<float>) + sector / 2;
  // Straight left with 4 letters gives -45, which becomes 315, in letter 3's sector. The top needs
  // no wrap: 180 plus half a sector never exceeds 360.
  if (angle < 0) angle += 360.0f;
  const float dead = deadZone / (2.0f * static_cast<float>(count));
  return dead + sector * static_cast<float>(index) < angle && angle < sector * static_cast<float>(index + 1) - dead;
}

void BaseCharacterController::CheckPointer(const kiln::PointerEventData& eventData) {
  if (!isInteractable_) return;
  const kiln::GameObject* self = &GetGameObject();
  const bool hovered = std::any_of(eventData.hovered.begin(), eventData.hovered.end(),
                                   [self](const kiln::Ref<kiln::GameObject>& o) { return o.Get() == self; });
  if (!hovered) return;
  const kiln::Vector3 world = eventData.pointerCurrentRaycast.worldPosition;
  auto point = ToRectSpace({world.x, world.y});
  if (!point) return;
  const int index = FindCharacterIndex(*point);
  // A miss leaves currentZone_ as it is, so sliding off a letter and back onto it does not report
  // it again here.
  if (index < 0 || index == currentZone_) return;
  currentZone_ = index;
  // listener_ is a raw pointer and would dangle once its component is destroyed, so the tracked
  // reference is tested before the call.
  if (listenerIsSceneObject_ && !listenerObject_) return;
  if (listener_ && characters_[static_cast<size_t>(index)])
    listener_->OnCharEnter(characters_[static_cast<size_t>(index)].Get());
}

bool BaseCharacterController::IsActive(const GameAlphabetCharacterController* character) const {
  return std::any_of(activeCharacters_.begin(), activeCharacters_.end(),
                     [character](const auto& c) { return c.Get() == character; });
}

// Falls back to this object's own rect when none is assigned. Without a result, CheckPointer drops
// the event.
std::optional<kiln::Vector2> BaseCharacterController::ToRectSpace(kiln::Vector2 screenPoint) const {
  kiln::RectTransform* space = rect.Get();
  if (!space) space = kiln::GetRectTransform(GetGameObject());
  if (!space) return std::nullopt;
  kiln::Vector2 local;
  if (!kiln::RectTransformUtility::ScreenPointToLocalPointInRectangle(*space, screenPoint, local)) return std::nullopt;
  return local;
}

}  // namespace Corvane::Screens::Game::Alphabet
