#pragma once
// A source of pointer hits (the UI's graphic raycaster). A disabled raycaster hits
// nothing.
#include <vector>

#include "engine/Component.h"
#include "engine/input/PointerEventData.h"

namespace kiln {

class BaseRaycaster : public Component {
 public:
  // Appends the hits under the pointer, in no particular order.
  virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;

  // The raycasters that are active and enabled now, in the order they were enabled.
  static std::vector<BaseRaycaster*> EnabledRaycasters();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace kiln
