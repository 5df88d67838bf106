/*
 * Keeps a list of watched layout controllers and, in the render phase, rebuilds those that are
 * marked dirty or whose signature differs from the recorded one. A rebuild flattens the rect's
 * active subtree into a parent-first list, then walks it backwards to gather input and forwards to
 * place, the whole horizontal axis before the vertical. Watching, marking and running share one
 * static state, which hooks itself to the current engine when first needed.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace kiln {
namespace {

struct Watched {
  Ref<Component> controller;
  bool dirty = true;
  size_t signature = 0;
};

struct RebuilderState {
  Subscription hook;  // the current engine's render phase
  std::vector<Watched> watched;
};

// The state outlives an engine: when its hook is not active and an engine is current, the list is
// emptied and a new hook is added.
RebuilderState& S() {
  static RebuilderState state;
  if (Engine::HasCurrent() && !state.hook.Active()) {
    state.watched.clear();
    state.hook = Engine::Current().AddPhaseHook(FramePhase::Render, [] { LayoutRebuilder::RunPending(); });
  }
  return state;
}

// What a rebuild depends on that can change without anyone saying so: the rect's
// size and the set of active children.
size_t Signature(Component& c) {
  GameObject& go = c.GetGameObject();
  size_t h = 1469598103934665603ull;
  auto mix = [&h](size_t v) { h = (h ^ v) * 1099511628211ull; };
  if (auto* rt = GetRectTransform(go)) {
    Vector2 s = rt->Size();
    // Sizes count in steps of 1/64, so a drift from 100 to 100.01 gives 6400 both times and causes
    // no rebuild.
    mix(static_cast<size_t>(static_cast<long long>(s.x * 64)));
    mix(static_cast<size_t>(static_cast<long long>(s.y * 64)));
  }
  // Ids are mixed in sibling order, so reordering the active children changes the result just as
  // toggling one does.
  for (auto& child : go.Children())
    if (child->ActiveSelf()) mix(static_cast<size_t>(child->InstanceId()));
  return h;
}

// Appends parents before their children, an order RunAxis depends on in both directions. An
// inactive object leaves out its whole subtree.
void Collect(GameObject& go, std::vector<GameObject*>& out) {
  if (!go.ActiveInHierarchy()) return;
  out.push_back(&go);
  for (auto& child : go.Children()) Collect(*child, out);
}

template <class F>
void ForEnabled(GameObject& go, F&& f) {
  for (auto& c : go.Components())
    if (c->Enabled()) f(*c);
}

void RunAxis(const std::vector<GameObject*>& objects, int axis) {
  for (auto it = objects.rbegin(); it != objects.rend(); ++it)
    ForEnabled(**it, [axis](Component& c) {
      if (auto* e = dynamic_cast<ILayoutElement*>(&c)) {
        if (axis == 0) e->CalculateLayoutInputHorizontal();
        else e->CalculateLayoutInputVertical();
      }
    });
  for (GameObject* go : objects) {
    // Self-fitting controllers (not groups) size the rect before groups place children.
    for (int pass = 0; pass < 2; ++pass)
      ForEnabled(*go, [axis, pass](Component& c) {
        auto* ctl = dynamic_cast<ILayoutController*>(&c);
        // Groups run only in pass 1 and other controllers only in pass 0, so each gets one turn
        // per axis.
        if (!ctl || (dynamic_cast<LayoutGroup*>(&c) != nullptr) != (pass == 1)) return;
        if (auto* fitter = dynamic_cast<AspectRatioFitter*>(&c)) {
          // Acting on the vertical axis alone makes this run once per rebuild, after the
          // horizontal placement is complete.
          if (axis == 1) fitter->UpdateRect();
          return;
        }
        if (axis == 0) ctl->SetLayoutHorizontal();
        else ctl->SetLayoutVertical();
      });
  }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  std::vector<GameObject*> objects;
  Collect(root.GetGameObject(), objects);
  RunAxis(objects, 0);
  RunAxis(objects, 1);
}

void LayoutRebuilder::Track(Component* controller) {
  auto& s = S();
  for (auto& w : s.watched)
    if (w.controller.Get() == controller) return;
  s.watched.push_back({controller, true, 0});
}

void LayoutRebuilder::Untrack(Component* controller) {
  std::erase_if(S().watched, [controller](const Watched& w) { return !w.controller.Get() || w.controller.Get() == controller; });
}

// Does nothing for a controller that is not tracked, such as a group after OnDisable; Track adds
// new entries already dirty.
void LayoutRebuilder::MarkLayoutForRebuild(Component* controller) {
  for (auto& w : S().watched)
    if (w.controller.Get() == controller) w.dirty = true;
}

void LayoutRebuilder::RunPending() {
  auto& s = S();
  // Rebuilding one rect may change another's size; a few rounds settle nested layouts.
  for (int round = 0; round < 4; ++round) {
    // Held as Refs and looked up again before use, since one rebuild may destroy a controller
    // queued behind it.
    std::vector<Ref<Component>> due;
    for (auto& w : s.watched) {
      Component* c = w.controller.Get();
      if (!c || !c->IsActiveAndEnabled()) continue;
      size_t sig = Signature(*c);
      if (w.dirty || sig != w.signature) due.emplace_back(c);
      // Cleared before the rebuild, so a mark made while it runs survives for the next round or,
      // after the fourth, for the next call.
      w.dirty = false;
    }
    if (due.empty()) return;
    for (auto& ref : due)
      if (Component* c = ref.Get())
        if (auto* rt = GetRectTransform(c->GetGameObject())) ForceRebuildLayoutImmediate(*rt);
    for (auto& w : s.watched)
      if (Component* c = w.controller.Get()) w.signature = Signature(*c);
  }
}

}  // namespace kiln
