/*
 * Base fixture for tests that need the whole main screen rather than a bare pager. SetUp depends
 * on its order: the localization and the dialogs exist before the screen is instantiated, and the
 * recorder subscribes only after the screen is shown, so the opening selection leaves no events.
 * The other methods either drive the pointer or read the screen's state back as plain values and
 * lists that a test can compare in one step. The pointers kept here are non-owning views into the
 * scene.
 */
#pragma once
// The main screen built from its template on the fixture's canvas, with the dialog
// templates and their manager, taken through the router's first plain switch (Open,
// BeforeShow, the main menu selected without animation) and shown. Records the
// pager's three events as "start:<page>", "changed:<page>" and "end:<page>".
#include <string>
#include <vector>

#include "analytics/AnalyticsController.h"
#include "engine/Prefab.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiFixture.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizationFixtures.h"
#include "shell/mainscreen/MainScreenController.h"
#include "shell/dialogs/DialogTemplates.h"
#include "shell/dialogs/DialogsManager.h"
#include "shell/mainscreen/MainScreenNavigator.h"
#include "shell/mainscreen/MainScreenTemplate.h"
#include "support/GameScene.h"

namespace mainscreen_testing {

class MainScreenTest : public ui_testing::UiTest {
 protected:
  using MainScreenPanel = Corvane::Screens::MainScreenPanel;

  void SetUp() override {
    using Extensions::Localization::SystemLanguage;
    // Supplies the only texts these tests have. The play button's title is built from "Level {0}",
    // which is where a title such as "Level 6" comes from.
    kiln::GameObject::Create("Localization")
        ->AddComponent<Extensions::Localization::Localization>(
            localization_testing::Settings({{SystemLanguage::English,
                                             true,
                                             {{localization_testing::kRulesKey, "^1$;^(?!1$)"},
                                              {"MainScreen.PlayButton.Title", "Level {0}"}}}}),
            std::make_shared<localization_testing::StoredLanguage>(SystemLanguage::English));
    dialogs = testing_support::GameScene::AddDialogs(engine);

    kiln::Prefab& prefab =
        engine.Prefabs().Register(Corvane::Views::MainScreen::MainScreenTemplate::Path,
                                  Corvane::Views::MainScreen::MainScreenTemplate::Build);
    kiln::GameObject* object = kiln::Instantiate(prefab, &canvas->GetTransform(), true);
    screen = object->GetComponent<Corvane::Screens::Main::MainScreenController>();
    navigator = screen->mainScreenNavigator.Get();
    pager = navigator->MainScreenPanelScroll();
    snap = pager->horizontalScrollSnap.Get();
    Frames(1);
    screen->Open();
    screen->BeforeShow();
    screen->ShowScreen(MainScreenPanel::MainMenu, false);
    screen->Show();
    Frames(1);
    start_ = snap->OnSelectionChangeStartEvent.Add([this] { events("start:" + std::to_string(snap->CurrentPage())); });
    // Ignores the argument and writes CurrentPage, so a record of "changed:1" also proves that the
    // property already holds the new page when the event is raised.
    changed_ = snap->OnSelectionPageChangedEvent.Add([this](int) { events("changed:" + std::to_string(snap->CurrentPage())); });
    end_ = snap->OnSelectionChangeEndEvent.Add([this](int page) { events("end:" + std::to_string(page)); });
    // Called for its side effect: it moves the read position past what opening the screen
    // reported, so a test's first call returns only what the test caused.
    Reported();
  }

  // The panels reported as selected since the last call, in order.
  std::vector<std::string> Reported() {
    std::vector<std::string> out;
    const auto& tracked = Corvane::Modules::Analytics::AnalyticsController::Instance()->TrackedEvents();
    // The controller's list is only read, not emptied; reportedSeen_ marks where the last call
    // stopped. With 3 events seen and 5 tracked now, entries 3 and 4 are looked at.
    for (size_t i = reportedSeen_; i < tracked.size(); ++i)
      if (tracked[i].Operation == "TrackShowMainPanel") out.push_back(tracked[i].Value);
    // Moves past events of other operations as well, so they are not examined again.
    reportedSeen_ = tracked.size();
    return out;
  }

  // Returns null if the bar has no button for the panel. ButtonPoint and ButtonX use the result
  // unchecked, so they need a panel that has one.
  Corvane::Views::MainScreen::MainMenuButtonView* Button(MainScreenPanel panel) const {
    for (auto& b : navigator->navigationButtons)
      if (b->PanelType() == panel) return b.Get();
    return nullptr;
  }
  // The centre of the panel's navigation button on the screen.
  kiln::Vector2 ButtonPoint(MainScreenPanel panel) const { return Button(panel)->GetTransform().Position().XY(); }
  float Alpha(MainScreenPanel panel) const { return pager->GetPanel(panel).Panel->CanvasGroup()->alpha; }
  // The panels at alpha 1, in page order.
  std::vector<MainScreenPanel> Visible() const {
    std::vector<MainScreenPanel> out;
    // Compares with exactly 1, so a panel that is only partly faded in does not count as visible.
    for (auto& [type, panel] : pager->panels)
      if (Alpha(type) == 1.0f) out.push_back(type);
    return out;
  }
  // Returns a list instead of the first match, so two buttons selected at once make a comparison
  // fail.
  std::vector<MainScreenPanel> SelectedButtons() const {
    std::vector<MainScreenPanel> out;
    for (auto& b : navigator->navigationButtons)
      if (b->IsSelected) out.push_back(b->PanelType());
    return out;
  }
  // A local coordinate like ButtonX, so the two can be compared as long as marker and buttons are
  // placed in the same space.
  float MarkerX() const { return navigator->transformSelected->LocalPosition().x; }
  float ButtonX(MainScreenPanel panel) const { return Button(panel)->GetTransform().LocalPosition().x; }
  bool AnchorActive() const { return navigator->vfxAnchor->GetGameObject().ActiveSelf(); }

  // Moves in two steps, so the drag arrives as more than one movement. A negative dx drags the
  // content left and so pages forward.
  void Swipe(float dx) {
    kiln::Vector2 from{540, 1100};
    Down(from);
    Move({from.x + dx / 2, from.y});
    Move({from.x + dx, from.y});
    Up({from.x + dx, from.y});
  }
  // 90 frames are 1.5 s, enough for a page glide to end.
  void Settle() { Frames(90); }

  Corvane::Dialogs::DialogsManager* dialogs = nullptr;
  Corvane::Screens::Main::MainScreenController* screen = nullptr;
  Corvane::Views::MainScreen::MainScreenNavigator* navigator = nullptr;
  Corvane::Views::MainScreen::MainScreenPanelScrollView* pager = nullptr;
  Corvane::Views::MainScreen::HorizontalScrollSnap* snap = nullptr;

 private:
  size_t reportedSeen_ = 0;
  kiln::Subscription start_, changed_, end_;
};

}  // namespace mainscreen_testing
