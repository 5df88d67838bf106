/*
 * Builds copies of prefabs that are inactive from the start, and changes the active state or
 * parent of scene objects given by a general pointer. An active prefab takes a detour: it is
 * copied under a shared inactive holder, switched off, and only then moved to the requested
 * parent. The state and parent calls first reduce their argument to a game object and do nothing
 * when there is none.
 */
#include "foundation/KilnObject.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"

namespace Corvane::Utils {
namespace {

// Liveness is checked before the casts, because a dynamic_cast reads the object itself. A
// component or transform gives its owning object; any other kind gives null.
kiln::GameObject* AsGameObject(kiln::Object* object) {
  if (!kiln::IsAlive(object)) return nullptr;
  if (auto* go = dynamic_cast<kiln::GameObject*>(object)) return go;
  if (auto* c = dynamic_cast<kiln::Component*>(object)) return &c->GetGameObject();
  if (auto* t = dynamic_cast<kiln::Transform*>(object)) return &t->GetGameObject();
  return nullptr;
}

}  // namespace

kiln::GameObject& KilnObject::HiddenCoreObject() {
  static kiln::Ref<kiln::GameObject> holder;
  if (!holder) {
    kiln::GameObject* go = kiln::GameObject::Create(kCoreDisabledObjectName);
    // Copies rely on the holder being inactive, so it is switched off before anyone can receive
    // it.
    go->SetActive(false);
    kiln::DontDestroyOnLoad(*go);
    holder = go;
  }
  return *holder;
}

kiln::GameObject* KilnObject::InstantiateDisabled(kiln::Prefab& original, kiln::Transform* parent,
                                                  bool worldPositionStays) {
  return InstantiateDisabled(original, kiln::Vector3::Zero(), kiln::Quaternion::Identity(), parent,
                             worldPositionStays);
}

kiln::GameObject* KilnObject::InstantiateDisabled(kiln::Prefab& original, kiln::Vector3 position,
                                                  kiln::Quaternion rotation, kiln::Transform* parent,
                                                  bool worldPositionStays) {
  // A prefab that is itself off already yields an inactive copy, so it needs no holder and goes
  // straight under the parent.
  if (!original.Asset().ActiveSelf()) {
    kiln::GameObject* copy = original.Instantiate(parent, false);
    if (copy) {
      copy->GetTransform().SetPosition(position);
      copy->GetTransform().SetRotation(rotation);
    }
    return copy;
  }
  // Made under the inactive holder, nothing in the copy starts; then it is turned
  // off itself and moved to where it belongs.
  kiln::GameObject* copy = original.Instantiate(&HiddenCoreObject().GetTransform(), true);
  if (!copy) return nullptr;
  copy->GetTransform().SetPosition(position);
  copy->GetTransform().SetRotation(rotation);
  // Must come before SetParent: a copy still switched on would start as soon as it left the holder
  // for an active parent.
  copy->SetActive(false);
  copy->SetParent(parent, worldPositionStays);
  return copy;
}

bool KilnObject::GetActiveState(kiln::Object* object) {
  kiln::GameObject* go = AsGameObject(object);
  return go && go->ActiveSelf();
}

void KilnObject::SetActiveState(kiln::Object* object, bool state) {
  if (kiln::GameObject* go = AsGameObject(object)) go->SetActive(state);
}

void KilnObject::SetParent(kiln::Object* object, kiln::Transform* parent, bool worldPositionStays) {
  if (kiln::GameObject* go = AsGameObject(object)) go->SetParent(parent, worldPositionStays);
}

}  // namespace Corvane::Utils
