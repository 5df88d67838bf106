#pragma once
// The wheel's hit tester: a letter is hit on its own disc (the debug preference
// "gamefield_radius", 40 by default, times the letters' scale) or in its sector of
// the ring between the letters' circle and `maxRadius`, never in the empty middle.
// Pointer down, drag and enter run the test; pointer up and exit forget the zone.
#include "engine/input/EventHandlers.h"
#include "game/alphabet/BaseCharacterController.h"

namespace Corvane::Screens::Game::Alphabet {

class CombineCharacterController : public BaseCharacterController,
                                   public kiln::IPointerUpHandler,
                                   public kiln::IPointerEnterHandler,
                                   public kiln::IPointerExitHandler {
 public:
  static constexpr float kDefaultLetterRadius = 40;

  // Scene values: the ring's outer radius, and the degrees of each sector's two
  // edges (together) that hit nothing.
  float maxRadius = 200;
  float deadZone = 90;

  // Read from the preferences on every test.
  float LetterRadius() const;

  void OnPointerEnter(kiln::PointerEventData& eventData) override { CheckPointer(eventData); }
  void OnPointerUp(kiln::PointerEventData&) override { ClearZone(); }
  void OnPointerExit(kiln::PointerEventData&) override { ClearZone(); }

 protected:
  int FindCharacterIndex(kiln::Vector2 point) const override;
};

}  // namespace Corvane::Screens::Game::Alphabet
