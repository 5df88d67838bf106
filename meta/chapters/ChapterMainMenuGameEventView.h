#pragma once
// The chapter widget of the main menu: where the next chapter begins ("Common.CommingSoon"
// on the last chapter); a tap opens the chapters list. During a chapter change it
// shows the previous chapter (and its background) until the ceremony moves it on.
#include "engine/Object.h"
#include "foundation/localization/LocalizedComponent.h"
#include "meta/mainmenu/BaseMainMenuGameEventView.h"

namespace Corvane::Views::MainScreen::MainMenu {
class MainMenuPanelController;
}

namespace Corvane::Views::MainScreen::MainMenu::GameEvents {

class ChapterMainMenuGameEventView : public BaseMainMenuGameEventView {
 public:
  ChapterMainMenuGameEventView() { gameEvent = GameEvent::Chapter; }

  // Template fields.
  kiln::Ref<Extensions::Localization::LocalizedComponent> infoText;
  kiln::Ref<MainMenuPanelController> mainMenuPanelController;

  // The chapter of the unlocked level id.
  static int CurrentChapterID();
  void SetText(int chapterIndex);
  // The text and the main menu's background of the chapter.
  void UpdateViews(int chapterIndex);
  void SetupViewState(const BaseMainMenuGameEvent& gameEvent) override;
  kiln::Tween UpdateViewState(const BaseMainMenuGameEvent& gameEvent) override;
  // Bound on the template.
  void OnClick();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  kiln::Subscription cloudSaveApply_, languageChange_;
};

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents
