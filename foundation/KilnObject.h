#pragma once
// Scene objects made inactive, before any of their creation steps has run: the
// screen router and the object pools build their objects this way.
#include "engine/Math.h"

namespace kiln {
class GameObject;
class Object;
class Prefab;
class Transform;
}  // namespace kiln

namespace Corvane::Utils {

class KilnObject {
 public:
  static constexpr const char* kCoreDisabledObjectName = "DisabledObjectHelper[DontDelete]";

  // The inactive holder the copies are made under; made on first use in a run and
  // kept across scene loads.
  static kiln::GameObject& HiddenCoreObject();

  static kiln::GameObject* InstantiateDisabled(kiln::Prefab& original, kiln::Transform* parent,
                                               bool worldPositionStays);
  static kiln::GameObject* InstantiateDisabled(kiln::Prefab& original, kiln::Vector3 position,
                                               kiln::Quaternion rotation, kiln::Transform* parent,
                                               bool worldPositionStays);

  // A game object or a component's game object; anything else reads as inactive
  // and is ignored.
  static bool GetActiveState(kiln::Object* object);
  static void SetActiveState(kiln::Object* object, bool state);
  static void SetParent(kiln::Object* object, kiln::Transform* parent, bool worldPositionStays);
};

}  // namespace Corvane::Utils
