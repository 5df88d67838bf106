#pragma once
// Delivery of a notice to the handlers on an object. Only active, enabled
// components receive notices; what a handler throws is logged and delivery goes on.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Guard.h"

namespace kiln {

class ExecuteEvents {
 public:
  template <class H>
  static bool CanHandle(const GameObject& go) {
    for (auto& c : go.Components())
      if (dynamic_cast<H*>(c.get()) && IsAlive(c.get()) && c->IsActiveAndEnabled()) return true;
    return false;
  }

  // The first object from `go` up its parents with a handler of H, or null.
  template <class H>
  static GameObject* GetEventHandler(GameObject* go) {
    for (GameObject* o = go; o; o = o->Parent())
      if (CanHandle<H>(*o)) return o;
    return nullptr;
  }

  // Calls every handler of H on `go`; true when there was one.
  template <class H, class... A, class... B>
  static bool Execute(GameObject* go, void (H::*fn)(A...), B&... args) {
    if (!go) return false;
    std::vector<Ref<Component>> targets;
    for (auto& c : go->Components())
      if (dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
    bool any = false;
    for (auto& ref : targets) {
      Component* c = ref.Get();
      if (!c || !c->IsActiveAndEnabled()) continue;
      any = true;
      H* h = dynamic_cast<H*>(c);
      GuardedCall("[EventSystem] handler on '" + go->Name() + "'", [&] { (h->*fn)(args...); });
    }
    return any;
  }

  // Delivers to the first object up the hierarchy that handles H; returns it.
  template <class H, class... A, class... B>
  static GameObject* ExecuteHierarchy(GameObject* go, void (H::*fn)(A...), B&... args) {
    GameObject* target = GetEventHandler<H>(go);
    if (target) Execute(target, fn, args...);
    return target;
  }
};

}  // namespace kiln
