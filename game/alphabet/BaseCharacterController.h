#pragma once
// Common ground of the wheel's hit testers: which letters exist and may be hit,
// where their centres lie, and the zone rule that reports a letter to the listener
// only when the pointer moves onto a different one than it was last on.
//
// All positions are taken in the local space of `rect`, whose origin is the
// wheel's centre; pointer and letter positions are screen points mapped into it
// (the UI's world space is the screen's). Angles are degrees throughout.
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/input/EventHandlers.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"

namespace kiln {
class PointerEventData;
}

namespace Corvane::Screens::Game::Alphabet {

class GameAlphabetCharacterController;
class IGameCharacterListener;

// Every tester runs the hit test on pointer down and on drag.
class BaseCharacterController : public kiln::Component, public kiln::IPointerDownHandler, public kiln::IDragHandler {
 public:
  using CharacterList = std::vector<kiln::Ref<GameAlphabetCharacterController>>;

  // Scene values: the rect all positions are taken in, and the home parent.
  kiln::Ref<kiln::RectTransform> rect;
  kiln::Ref<kiln::Transform> baseParent;

  // Takes the listener (not kept alive: a scene listener is held by handle), the
  // letters (all of them may be hit), the minimum radius of the sector ring and the
  // letters' scale; reads each letter's centre now.
  void Setup(IGameCharacterListener* listener, const CharacterList& characters, float minRadius, float scale);
  // Narrows the letters that can be hit; nullopt gives all of them back.
  void SetActiveCharacters(const std::optional<CharacterList>& characters);
  // Moves the hit area under another parent, or home for null.
  void SetParent(kiln::Transform* parent);

  bool IsInteractable() const { return isInteractable_; }
  void SetInteractable(bool value) { isInteractable_ = value; }

  void OnPointerDown(kiln::PointerEventData& eventData) override { CheckPointer(eventData); }
  void OnDrag(kiln::PointerEventData& eventData) override { CheckPointer(eventData); }

  // The letter index the zone rule last reported, -1 for none.
  int CurrentZone() const { return currentZone_; }

  // Whether a point (rect space) lies in letter i's sector of an n-letter wheel:
  // the sector is centred on i * 360 / n degrees clockwise from straight up and
  // loses deadZone / (2n) degrees at each side. False for an empty wheel.
  static bool IsInSector(kiln::Vector2 point, int index, int count, float deadZone);

 protected:
  // The hit test proper: the letter index under a point in rect space, or -1.
  virtual int FindCharacterIndex(kiln::Vector2 point) const = 0;

  // Runs the hit test for one pointer event and applies the zone rule.
  void CheckPointer(const kiln::PointerEventData& eventData);
  void ClearZone() { currentZone_ = -1; }
  bool IsActive(const GameAlphabetCharacterController* character) const;
  // A screen point in rect space; nullopt when it does not map.
  std::optional<kiln::Vector2> ToRectSpace(kiln::Vector2 screenPoint) const;

  float characterScale_ = 1;
  float minRadius_ = 0;
  int currentZone_ = -1;
  CharacterList characters_;
  CharacterList activeCharacters_;
  std::vector<kiln::Vector2> characterPositions_;

 private:
  IGameCharacterListener* listener_ = nullptr;
  // Set when the listener is a scene object, so a destroyed one is never called.
  kiln::Ref<kiln::Component> listenerObject_;
  bool listenerIsSceneObject_ = false;
  bool isInteractable_ = false;
};

}  // namespace Corvane::Screens::Game::Alphabet
