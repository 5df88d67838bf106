#pragma once
// A full-screen horizontal pager for tests: a 1080 x 1920 scroll view whose content
// holds `pages` pages one screen wide, with the snapping behaviour on the view's
// object, and the fixture's pointer driver for swipes.
#include <string>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFixture.h"
#include "shell/mainscreen/HorizontalScrollSnap.h"

namespace mainscreen_testing {

class PagerTest : public ui_testing::UiTest {
 protected:
  static constexpr float kWidth = 1080;
  static constexpr float kHeight = 1920;

  Corvane::Views::MainScreen::HorizontalScrollSnap* MakePager(int pages, int startingPage) {
    auto* view = MakeImage("Pager", {kWidth / 2, kHeight / 2}, {kWidth, kHeight}, nullptr, false);
    scroll = view->GetGameObject().AddComponent<kiln::ScrollRect>();
    scroll->vertical = false;
    scroll->inertia = false;
    content = kiln::CreateUIObject("Content", view);
    content->SetAnchorMin({0, 0});
    content->SetAnchorMax({0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({kWidth * pages, 0});
    content->SetAnchoredPosition({0, 0});
    for (int i = 0; i < pages; ++i) {
      auto* page = kiln::CreateUIObject("Page" + std::to_string(i), content);
      page->SetAnchorMin({0, 0});
      page->SetAnchorMax({0, 1});
      page->SetPivot({0, 0.5f});
      page->SetSizeDelta({kWidth, 0});
      page->SetAnchoredPosition({kWidth * i, 0});
    }
    scroll->content = content;
    snap = view->GetGameObject().AddComponent<Corvane::Views::MainScreen::HorizontalScrollSnap>();
    snap->startingPage = startingPage;
    return snap;
  }

  // A swipe of `dx` across the middle of the screen, then time for the glide.
  void Swipe(float dx, float dy = 0, kiln::Vector2 from = {kWidth / 2, kHeight / 2}) {
    Down(from);
    Move({from.x + dx / 2, from.y + dy / 2});
    Move({from.x + dx, from.y + dy});
    Up({from.x + dx, from.y + dy});
  }
  void Settle() { Frames(90); }

  kiln::ScrollRect* scroll = nullptr;
  kiln::RectTransform* content = nullptr;
  Corvane::Views::MainScreen::HorizontalScrollSnap* snap = nullptr;
};

}  // namespace mainscreen_testing
