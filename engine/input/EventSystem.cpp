/*
 * Turns the frame's pointer samples into notices on scene objects. Enabled systems register in a
 * shared list and hook the input phase, but only the first live one routes samples. Process finds
 * the topmost hit for a sample and passes it to EnterExit, Press, Drag or Release, according to
 * the phase. These share one PointerEventData per pointer id, which carries the press, drag and
 * hover targets from one sample to the next. Handlers run in the middle of these steps and may
 * change that state, so several targets are read again after a notice.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/input/BaseRaycaster.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/ExecuteEvents.h"

namespace kiln {
namespace {

std::vector<Ref<EventSystem>>& EnabledSystems() {
  static std::vector<Ref<EventSystem>> list;
  return list;
}

bool IsAncestorOrSelf(const GameObject* a, const GameObject* of) {
  for (const GameObject* o = of; o; o = o->Parent())
    if (o == a) return true;
  return false;
}

GameObject* CommonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  // Climbs from a and stops at the first object that also holds b, which is the nearest common
  // one. Two siblings give their parent; if b is itself above a, the result is b.
  for (GameObject* o = a; o; o = o->Parent())
    if (IsAncestorOrSelf(o, b)) return o;
  return nullptr;
}

}  // namespace

EventSystem* EventSystem::Current() {
  auto& list = EnabledSystems();
  list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<EventSystem>& r) { return !r.Get(); }),
             list.end());
  return list.empty() ? nullptr : list.front().Get();
}

void EventSystem::OnEnable() {
  EnabledSystems().emplace_back(this);
  // The hook captures this, so OnDisable must reset it before the component can go away.
  hook_ = Engine::Current().AddPhaseHook(FramePhase::Input, [this] { ProcessFrame(); });
}

void EventSystem::OnDisable() {
  hook_.Reset();
  auto& list = EnabledSystems();
  list.erase(std::remove_if(list.begin(), list.end(),
                            [this](const Ref<EventSystem>& r) { return !r.Get() || r.Get() == this; }),
             list.end());
}

void EventSystem::ProcessFrame() {
  Input::BeginFrame();
  // Other enabled systems stop here, so a sample is not routed twice.
  if (Current() != this) return;
  // A handler may feed input or change the scene: route a copy.
  std::vector<PointerSample> samples = Input::FrameSamples();
  for (auto& s : samples) Process(s);
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
  results.clear();
  // Root objects draw in scene order, later over earlier: rank each raycaster's root.
  struct Ranked {
    BaseRaycaster* raycaster;
    long long rank;
  };
  std::vector<Ranked> ranked;
  auto scenes = Engine::Current().Scenes().LoadedScenes();
  for (BaseRaycaster* r : BaseRaycaster::EnabledRaycasters()) {
    const GameObject* root = &r->GetGameObject();
    while (root->Parent()) root = root->Parent();
    long long rank = 0;
    for (size_t s = 0; s < scenes.size(); ++s)
      if (scenes[s] == root->GetScene()) {
        auto roots = scenes[s]->Roots();
        // Scene position outweighs root position: root 3 of scene 1 ranks 1,000,003, above root 5
        // of scene 0 at 5. A root found in no loaded scene keeps rank 0.
        rank = static_cast<long long>(s) * 1000000 + (std::find(roots.begin(), roots.end(), root) - roots.begin());
      }
    ranked.push_back({r, rank});
  }
  for (auto& [r, rank] : ranked) {
    // Raycast appends to the shared list, so only the hits from this position on belong to this
    // raycaster and get its rank.
    size_t first = results.size();
    r->Raycast(eventData, results);
    for (size_t i = first; i < results.size(); ++i) {
      results[i].rootOrder = static_cast<int>(rank);
      results[i].module = r;
    }
  }
  // Larger values sort first at each level, and a level counts only when those before it are
  // equal. Being stable, the sort leaves full ties in the order the raycasters were enabled.
  std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.rootOrder != b.rootOrder) return a.rootOrder > b.rootOrder;
    return a.depth > b.depth;
  });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() && it->second.PointerEnter() != nullptr;
}

const PointerEventData* EventSystem::GetPointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  GameObject* old = selected_.Get();
  if (old == object) return;
  // Stored before the notices, so handlers already see the new selection, and selecting the same
  // object again from one returns at once.
  selected_ = object;
  if (old) ExecuteEvents::Execute(old, &IDeselectHandler::OnDeselect);
  if (object) ExecuteEvents::Execute(object, &ISelectHandler::OnSelect);
}

void EventSystem::Process(const PointerSample& sample) {
  // References into a std::map survive insertions, so d stays valid even if a handler routes a
  // sample for a new pointer id.
  auto [it, added] = pointers_.try_emplace(sample.pointerId);
  PointerEventData& d = it->second;
  d.pointerId = sample.pointerId;
  d.Reset();
  // A pointer seen for the first time has no earlier position to measure from, so its delta is
  // zero.
  d.delta = added ? Vector2::Zero() : sample.position - d.position;
  d.position = sample.position;

  std::vector<RaycastResult> hits;
  RaycastAll(d, hits);
  d.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  GameObject* over = d.pointerCurrentRaycast.Object();
  bool touch = sample.pointerId != Input::kMouse;

  switch (sample.phase) {
    case PointerPhase::Down:
      d.delta = Vector2::Zero();
      EnterExit(d, over);
      // The hit object is asked for again because the enter and exit handlers that just ran may
      // have changed the scene.
      Press(d, d.pointerCurrentRaycast.Object());
      break;
    case PointerPhase::Move:
      EnterExit(d, over);
      Drag(d);
      break;
    case PointerPhase::Up:
      Release(d, over, touch);
      break;
  }
}

void EventSystem::Press(PointerEventData& d, GameObject* over) {
  d.eligibleForClick = true;
  d.dragging = false;
  d.useDragThreshold = true;
  d.pressPosition = d.position;
  d.pointerPressRaycast = d.pointerCurrentRaycast;

  // Selection changes before pointer-down is sent. Pressing something with no select handler above
  // it, or nothing at all, clears the selection.
  GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(over);
  if (selectable != selected_.Get()) SetSelectedGameObject(selectable);

  GameObject* pressed = ExecuteEvents::ExecuteHierarchy(over, &IPointerDownHandler::OnPointerDown, d);
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);

  double now = Engine::Current().unscaledTime;
  // The gap is measured from the previous press, not the first of the series. With the default 0.3
  // seconds, presses of one object at 1.0, 1.2 and 1.6 count 1, 2 and 1.
  if (pressed && pressed == d.LastPress() && now - d.clickTime < multiClickTime) ++d.clickCount;
  else d.clickCount = 1;
  d.clickTime = now;

  d.SetPointerPress(pressed);
  d.SetRawPointerPress(over);
  d.SetPointerDrag(ExecuteEvents::GetEventHandler<IDragHandler>(over));
  // Sent at the press itself, before any movement, so a handler can still clear useDragThreshold
  // and have the drag begin on the first move.
  if (GameObject* drag = d.PointerDrag())
    ExecuteEvents::Execute(drag, &IInitializePotentialDragHandler::OnInitializePotentialDrag, d);
}

void EventSystem::Drag(PointerEventData& d) {
  if (!d.PointerDrag() || !d.IsPointerMoving()) return;
  if (!d.dragging) {
    Vector2 moved = d.position - d.pressPosition;
    float threshold = static_cast<float>(pixelDragThreshold);
    // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) gives 100 and
    // starts the drag, while (6, 7) gives 85 and does not.
    if (!d.useDragThreshold || moved.x * moved.x + moved.y * moved.y >= threshold * threshold) {
      ExecuteEvents::Execute(d.PointerDrag(), &IBeginDragHandler::OnBeginDrag, d);
      d.dragging = true;
    }
  }
  if (!d.dragging) return;
  // A drag is not a tap: the press gives no click any more.
  d.eligibleForClick = false;
  // A button inside a scrolling list is such a case. Clearing the press after its pointer-up keeps
  // Release from sending a second one.
  if (d.PointerPress() && d.PointerPress() != d.PointerDrag()) {
    ExecuteEvents::Execute(d.PointerPress(), &IPointerUpHandler::OnPointerUp, d);
    d.eligibleForClick = false;
    d.SetPointerPress(nullptr);
    d.SetRawPointerPress(nullptr);
  }
  // Re-read: a begin-drag handler may have handed the drag to another object.
  if (GameObject* drag = d.PointerDrag()) ExecuteEvents::Execute(drag, &IDragHandler::OnDrag, d);
}

void EventSystem::Release(PointerEventData& d, GameObject* over, bool touch) {
  if (GameObject* pressed = d.PointerPress()) ExecuteEvents::Execute(pressed, &IPointerUpHandler::OnPointerUp, d);
  GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  // Read again because the pointer-up handler may have changed the press. A click needs the
  // release to resolve to this same object, so letting go elsewhere gives none.
  GameObject* pressed = d.PointerPress();
  if (pressed && pressed == clickTarget && d.eligibleForClick)
    ExecuteEvents::Execute(pressed, &IPointerClickHandler::OnPointerClick, d);
  // Drop goes out before end-drag, while the drag target is still set and dragging is true, so the
  // receiver can tell what was dropped.
  if (d.PointerDrag() && d.dragging) ExecuteEvents::ExecuteHierarchy(over, &IDropHandler::OnDrop, d);

  d.eligibleForClick = false;
  d.SetPointerPress(nullptr);
  d.SetRawPointerPress(nullptr);
  if (GameObject* drag = d.PointerDrag(); drag && d.dragging)
    ExecuteEvents::Execute(drag, &IEndDragHandler::OnEndDrag, d);
  // Cleared only after end-drag, whose handler still sees the drag as running.
  d.dragging = false;
  d.SetPointerDrag(nullptr);

  if (touch) EnterExit(d, nullptr);
  else if (over != d.PointerEnter()) EnterExit(d, over);
}

void EventSystem::EnterExit(PointerEventData& d, GameObject* newEnter) {
  if (!newEnter || !d.PointerEnter()) {
    // Walks a copy, since an exit handler may lead to changes in d.hovered during the loop.
    auto hovered = d.hovered;
    for (auto it = hovered.rbegin(); it != hovered.rend(); ++it)
      if (GameObject* o = it->Get()) ExecuteEvents::Execute(o, &IPointerExitHandler::OnPointerExit, d);
    d.hovered.clear();
    if (!newEnter) {
      d.SetPointerEnter(nullptr);
      return;
    }
  }
  if (d.PointerEnter() == newEnter) return;
  // Objects from the common root upward hold both ends and get no notice. Moving between two
  // buttons of one panel exits the first and enters the second, and the panel hears nothing. With
  // no previous object the root is null and the whole chain is entered.
  GameObject* root = CommonRoot(d.PointerEnter(), newEnter);
  for (GameObject* t = d.PointerEnter(); t && t != root; t = t->Parent()) {
    ExecuteEvents::Execute(t, &IPointerExitHandler::OnPointerExit, d);
    std::erase_if(d.hovered, [t](const Ref<GameObject>& r) { return r.Get() == t || !r.Get(); });
  }
  d.SetPointerEnter(newEnter);
  // The path is gathered before any notice, so a handler that moves an object to another parent
  // does not change who is entered.
  std::vector<GameObject*> entering;
  for (GameObject* t = newEnter; t && t != root; t = t->Parent()) entering.push_back(t);
  for (GameObject* t : entering) {
    ExecuteEvents::Execute(t, &IPointerEnterHandler::OnPointerEnter, d);
    d.hovered.emplace_back(t);
  }
}

}  // namespace kiln
