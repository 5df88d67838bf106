#pragma once
// Creates the two full-screen views while the game scene loads, remembers which one
// is current and switches between them, at once or behind the loading curtain. It
// tells every screen the steps of its lifecycle in a fixed order:
//   plain switch:    old BeforeHide, Hide, Close (only when old and new differ);
//                    current changes; new Open, BeforeShow; the callback; the banner.
//                    Show comes later, through OnLoadingDialogClosed.
//   animated switch: the curtain opens; old BeforeHide, toast closed, the callback;
//                    after the curtain's least life time it starts closing: old Hide,
//                    Close; current changes; new Open, BeforeShow; curtain closed:
//                    new Show, the banner.
// It also shows the game-screen banner and holds the two input locks.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "data/LevelInfo.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "foundation/Data.h"
#include "foundation/KilnSingleton.h"
#include "shell/MainScreenPanel.h"
#include "shell/screens/BaseScreenController.h"
#include "shell/screens/Screen.h"

namespace kiln {
class RectTransform;
}

namespace Corvane::Dialogs {
class LoadingDialogController;
class LockScreenDialogController;
}  // namespace Corvane::Dialogs

namespace Corvane::Screens {

class ScreensRouter : public Corvane::Utils::Singletons::KilnSingleton<ScreensRouter> {
 public:
  using LevelInfoPtr = std::shared_ptr<Corvane::Models::Data::LevelInfo>;
  using ScreenCallback = std::function<void(BaseScreenController*)>;

  // Scene data: one template per Screen value, instantiated in this order.
  std::vector<kiln::Prefab*> screenTemplates;

  // The screen instances, filled while the game scene loads.
  std::map<Corvane::Screens::Screen, kiln::Ref<BaseScreenController>> Screens;

  // True while the game-screen banner should be up.
  bool IsNeedShowedBanner = false;
  // The level asked for at the next opening of the game screen; null: the player's
  // unlocked simple level.
  static inline LevelInfoPtr LevelInfo;
  // Set once the game scene's loading panel has faded out.
  static inline bool IsScreenReady = false;

  const ::Utils::Data<Corvane::Screens::Screen>::Read& CurrentScreen() const {
    return currentScreen_.ReadInfo();
  }
  kiln::RectTransform* RectTransform() const { return rectTransform_.Get(); }

  // Queues one creation job per template on the "kLoadingGameScene" list. Runs once
  // per router: the router's creation calls it, and so does the game scene.
  void Initialize() override;
  // The first switch of a run, once the loading list has run out.
  void GameStart();
  // Opens the game screen on the level (null: the unlocked simple level, built here).
  // A level that cannot be played (no words: a broken or missing pack) is refused with
  // an error log and a toast, and nothing changes: false then.
  bool ShowGameScreen(LevelInfoPtr levelInfo, bool animated);
  void ShowMainScreen(Corvane::Screens::MainScreenPanel panel, bool animated);
  // Calls Show on the current screen.
  void OnLoadingDialogClosed();
  // Shows or drops the game-screen banner for the current screen.
  void ShowBanner();

  // The ordinary lock: taking it first releases a held one.
  void LockScreen();
  void UnlockScreen();
  // The main lock: taking it releases both; releasing it releases both.
  void MainLockScreen();
  void MainUnlockScreen();
  bool HasLockScreen() const { return lockScreenDialog_.Get() != nullptr; }
  bool HasMainLockScreen() const { return mainLockScreenDialog_.Get() != nullptr; }

  // The only place the current screen changes.
  void ShowScreen(Corvane::Screens::Screen screen, bool animated, ScreenCallback onInitialized);

 private:
  // Templates belong to the engine's registry, which outlives every job.
  static kiln::Routine CreateScreen(kiln::Ref<ScreensRouter> self, kiln::Prefab* screenTemplate);
  kiln::Routine GameStartRoutine();
  kiln::Routine CloseLoadingDialogAfter(double seconds, kiln::Ref<Corvane::Dialogs::LoadingDialogController> dialog);
  BaseScreenController* ScreenOf(Corvane::Screens::Screen screen) const;
  void HideBanner();

  bool initialized_ = false;
  ::Utils::Data<Corvane::Screens::Screen> currentScreen_{Corvane::Screens::Screen::Main};
  kiln::Ref<kiln::RectTransform> rectTransform_;
  kiln::Ref<Corvane::Dialogs::LockScreenDialogController> lockScreenDialog_;
  kiln::Ref<Corvane::Dialogs::LockScreenDialogController> mainLockScreenDialog_;
  // The listeners of the loading curtain of the switch under way.
  kiln::Subscription loadingOpen_;
  kiln::Subscription loadingCloseStart_;
  kiln::Subscription loadingClose_;
};

}  // namespace Corvane::Screens
