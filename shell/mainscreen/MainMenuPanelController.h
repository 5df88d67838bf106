#pragma once
// The main-menu page of the main screen: the chapter background, the Play button and
// the widgets of the meta-game features. When the page is selected it first lets the
// placement scheduler open an offer and then (when that offer has closed) plays one
// animation per queued main-menu event, grouped by priority: lower priorities first,
// the animations of one priority together, each after its own delay. Leaving the page
// or hiding the screen finishes every running animation at once.
//
// With the UX switch for it on, the screen's input is locked while the events play
// and unlocked at 80 % of the sequence; the lock is also let go when the sequence is
// killed or completed early by any route, so input never stays blocked.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "foundation/chapters/ChapterSettings.h"
#include "meta/mainmenu/BaseMainMenuGameEventAnimation.h"
#include "meta/mainmenu/BaseMainMenuGameEventView.h"
#include "meta/mainmenu/GameEvent.h"
#include "shell/mainscreen/BaseMainScreenPanelController.h"
#include "shell/mainscreen/PlayGameButton.h"

namespace Corvane::Views::MainScreen::MainMenu {

class MainMenuPanelController : public BaseMainScreenPanelController {
 public:
  using AnimationPtr = std::shared_ptr<GameEvents::Animations::BaseMainMenuGameEventAnimation>;

  // Scene fields.
  kiln::Ref<PlayGameButton> playGameButton;
  kiln::Ref<kiln::Image> backgroundImage;
  std::shared_ptr<const Corvane::Modules::Chapters::ChapterSettings> chapterSettings;
  std::vector<kiln::Ref<GameEvents::BaseMainMenuGameEventView>> gameEventViews;

  MainScreenPanel ScreenPanel() const override { return MainScreenPanel::MainMenu; }
  void OnScreenPanelChangeStart() override;
  void OnScreenPanelSelect() override;

  // The background becomes the chapter's main-screen picture.
  void UpdateBackground(int chapterId);
  // Kills the running event sequence, completing it.
  void FinishGameEventAnimations();
  // Plays (true) or holds (false) the running event sequence.
  void ContinueGameEventAnimations(bool value);
  bool GameEventAnimationPlaying() const;
  // Builds the pending events' animations, clears the queue and plays them.
  void ActivateMainMenuEventAnimations();
  // Plays the animations as the event sequence, grouped by priority, replacing the
  // sequence kept before.
  void PlayGameEventAnimations(std::vector<AnimationPtr> animations);
  // The application went to the background (true) or came back (false).
  void OnApplicationPauseChanged(bool pauseState);
  void OnGameDataChange();

  kiln::Sequence GameEventAnimationSequence() const { return gameEventAnimationSequence_; }

 protected:
  // Besides the dialog events: the application's pause, applied cloud saves and
  // language changes.
  void OnOpen() override;
  void OnClose() override;
  // Shows each widget as it stood before its pending event, and the background of
  // the unlocked level's chapter unless a chapter event will change it.
  void OnBeforeShow() override;
  void OnHide() override;

 private:
  // One animation per pending event, in queue order, each with its widget (or none).
  std::vector<AnimationPtr> GetGameEventAnimations();
  void RefreshWidgetsVisibility();
  void BuildViewsCache();

  std::optional<std::map<GameEvents::GameEvent, kiln::Ref<GameEvents::BaseMainMenuGameEventView>>> gameEventViewsCache_;
  kiln::Sequence gameEventAnimationSequence_;
  kiln::Subscription pause_, cloudSaveApply_, languageChange_;
};

}  // namespace Corvane::Views::MainScreen::MainMenu
