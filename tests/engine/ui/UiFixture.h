/*
 * Gives widget tests a scene they drive by raw pointer input and check through recorded notices.
 * The constructor resets the static screen and input state, then creates the event system and the
 * root canvas; images made later hang under that canvas unless a parent is passed. Each pointer
 * step changes the simulated input and then runs one frame, so the event system has seen it when
 * the call returns. Handlers built here append to one shared recorder, so the order of notices
 * across objects can be checked.
 */
#pragma once
// A headless UI scene for tests: a 1080 x 1920 screen, a root canvas with a
// graphic raycaster, an event system, builders for images, and a pointer driver
// that feeds simulated input and runs one frame per step. Handlers record the
// notices they get into a shared recorder as "<object>:<notice>".
#include <string>

#include "engine/Screen.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace ui_testing {

class RecordingHandler : public kiln::Component,
                         public kiln::IPointerDownHandler,
                         public kiln::IPointerUpHandler,
                         public kiln::IPointerClickHandler,
                         public kiln::IPointerEnterHandler,
                         public kiln::IPointerExitHandler,
                         public kiln::IBeginDragHandler,
                         public kiln::IDragHandler,
                         public kiln::IEndDragHandler {
 public:
  testing_support::Recorder* recorder = nullptr;
  kiln::Vector2 lastDelta, lastPressPosition;
  // Without a recorder the notice is dropped, so a handler added by hand needs its recorder set
  // first.
  void Note(const char* what) {
    if (recorder) (*recorder)(Name() + ":" + what);
  }
  void OnPointerDown(kiln::PointerEventData& e) override {
    lastPressPosition = e.pressPosition;
    Note("down");
  }
  void OnPointerUp(kiln::PointerEventData&) override { Note("up"); }
  void OnPointerClick(kiln::PointerEventData&) override { Note("click"); }
  void OnPointerEnter(kiln::PointerEventData&) override { Note("enter"); }
  void OnPointerExit(kiln::PointerEventData&) override { Note("exit"); }
  void OnBeginDrag(kiln::PointerEventData&) override { Note("begin"); }
  // The recorder keeps just text, so the delta is copied here for tests that check distances.
  void OnDrag(kiln::PointerEventData& e) override {
    lastDelta = e.delta;
    Note("drag");
  }
  void OnEndDrag(kiln::PointerEventData&) override { Note("end"); }
};

class UiTest : public testing_support::EngineTest {
 protected:
  UiTest() {
    // The size must be set before the canvas is made, because MakeCanvas fits it to the screen.
    kiln::Screen::Set(1080, 1920, 0);
    kiln::Screen::SetCutoutProvider(nullptr);
    kiln::Input::Reset();
    auto* es = kiln::GameObject::Create("EventSystem");
    es->AddComponent<kiln::EventSystem>();
    canvas = MakeCanvas("Canvas", 0);
  }
  ~UiTest() override {
    // Screen state is static and outlives the fixture, so a test that changed the size must not
    // pass it on to the next one.
    kiln::Screen::Set(1080, 1920, 0);
    kiln::Screen::SetCutoutProvider(nullptr);
  }

  kiln::Canvas* MakeCanvas(const std::string& name, int sortingOrder, kiln::Transform* parent = nullptr) {
    auto* rt = kiln::CreateUIObject(name, parent);
    auto* c = rt->GetGameObject().AddComponent<kiln::Canvas>();
    c->sortingOrder = sortingOrder;
    rt->GetGameObject().AddComponent<kiln::GraphicRaycaster>();
    c->FitToScreen();
    return c;
  }

  // An image of the given size centred at a point of its parent (the canvas: screen pixels).
  kiln::RectTransform* MakeImage(const std::string& name, kiln::Vector2 center, kiln::Vector2 size,
                                 kiln::Transform* parent = nullptr, bool record = true) {
    auto* rt = kiln::CreateUIObject(name, parent ? parent : &canvas->GetTransform());
    // Both anchors sit at the parent's bottom-left corner, so the anchored position counts from
    // there: {50, 50} in a 100 x 100 parent is its middle.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(center);
    rt->GetGameObject().AddComponent<kiln::Image>();
    if (record) rt->GetGameObject().AddComponent<RecordingHandler>()->recorder = &events;
    return rt;
  }

  void Down(kiln::Vector2 p, int id = 0) {
    kiln::Input::PointerDown(p, id);
    Frames(1);
  }
  void Move(kiln::Vector2 p, int id = 0) {
    kiln::Input::PointerMove(p, id);
    Frames(1);
  }
  void Up(kiln::Vector2 p, int id = 0) {
    kiln::Input::PointerUp(p, id);
    Frames(1);
  }
  // Press and release fall in separate frames, so a tap takes two.
  void Tap(kiln::Vector2 p, int id = 0) {
    Down(p, id);
    Up(p, id);
  }
  // The object the pointer hits first now.
  kiln::GameObject* TopHit(kiln::Vector2 p) {
    // Asks the event system directly, with no simulated input and no frame run; only the position
    // is filled in. Nothing hit gives null.
    kiln::PointerEventData d;
    d.position = p;
    std::vector<kiln::RaycastResult> hits;
    kiln::EventSystem::Current()->RaycastAll(d, hits);
    return hits.empty() ? nullptr : hits.front().Object();
  }

  kiln::Canvas* canvas = nullptr;
  testing_support::Recorder events;
};

}  // namespace ui_testing
