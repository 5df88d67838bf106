/*
 * Fades a panel over the screen and lifts chosen objects above it until the unlock. Both fades
 * carry the locker as their id, so starting one stops the other. The added canvases and raycasters
 * are remembered on locking and destroyed when the unlock finishes, just before the panel is
 * switched off.
 */
#include "game/views/GameScreenLocker.h"

#include "game/tutorials/TutorialSetting.h"
#include "game/tutorials/TutorialsController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/Tweening.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace Corvane::Screens::Game::Views {

kiln::CanvasGroup* GameScreenLocker::LockPanel() {
  if (!lockPanel_) {
    // Only direct children are searched; the first with a canvas group is kept for later calls.
    for (const auto& child : GetGameObject().Children())
      if (auto* group = child->GetComponent<kiln::CanvasGroup>()) {
        lockPanel_ = group;
        break;
      }
  }
  return lockPanel_.Get();
}

// Reads the stored panel without searching, so it is false until one is set or found. It stays
// true during the fade-out, as the panel is switched off only at the end.
bool GameScreenLocker::IsScreenLocked() const {
  auto* panel = lockPanel_.Get();
  return panel && panel->GetGameObject().ActiveSelf();
}

void GameScreenLocker::LockScreen(std::function<void()> onLocked, const std::vector<kiln::GameObject*>& keepUsable) {
  auto* panel = LockPanel();
  // Without a panel nothing is locked and onLocked is not called.
  if (!panel) {
    kiln::Log::Error("[GameScreenLocker] no lock panel");
    return;
  }
  // An unfinished fade-out would otherwise end by switching the panel off under the new lock.
  kiln::Tweening::Kill(this);
  panel->alpha = 0;
  panel->GetGameObject().SetActive(true);
  int order = 0;
  for (kiln::GameObject* object : keepUsable) {
    if (!object) continue;
    // Null entries take no number: a list of A, null, B gives A order 1 and B order 2.
    ++order;
    if (kiln::GetRectTransform(*object)) {
      auto* canvas = object->AddComponent<kiln::Canvas>();
      canvas->overrideSorting = true;
      canvas->SetSortingLayerName(kLockSortingLayer);
      canvas->sortingOrder = order;
      sortingLayersComponents_.emplace_back(canvas);
      sortingLayersComponents_.emplace_back(object->AddComponent<kiln::GraphicRaycaster>());
    } else {
      // Only UI objects are lifted: the scene has no sprite sorting groups.
      kiln::Log::Info("[GameScreenLocker] " + object->Name() + " has no rect transform and stays below the lock");
    }
  }
  kiln::DoFade(*panel, 1, FadeDuration).SetId(this).OnComplete([onLocked = std::move(onLocked)] {
    if (onLocked) onLocked();
  });
}

void GameScreenLocker::UnlockScreen(std::function<void()> onUnlocked, bool animated) {
  if (!IsScreenLocked()) return;
  // Subscribers are dropped at once, before the fade, so they last for one lock only.
  Cancel.Clear();
  kiln::Tweening::Kill(this);
  kiln::Ref<GameScreenLocker> self = this;
  // Holds a reference to the locker, so onUnlocked still runs if the locker is gone by then.
  auto finish = [self, onUnlocked = std::move(onUnlocked)] {
    if (auto* locker = self.Get()) {
      locker->RemoveAddedComponents();
      if (auto* panel = locker->lockPanel_.Get()) panel->GetGameObject().SetActive(false);
    }
    if (onUnlocked) onUnlocked();
  };
  if (!animated) {
    if (auto* panel = lockPanel_.Get()) panel->alpha = 0;
    finish();
    return;
  }
  // The panel can be dereferenced here because IsScreenLocked has already found it.
  kiln::DoFade(*lockPanel_.Get(), 0, FadeDuration).SetId(this).OnComplete(std::move(finish));
}

void GameScreenLocker::OnCancel() {
  // Has to come before UnlockScreen, which clears the subscribers.
  Cancel.Raise();
  if (!Corvane::Tutorials::TutorialsController::IsNull())
    if (auto* wand = Corvane::Tutorials::TutorialsController::Instance()->RegisteredSetting(
            Corvane::Tutorials::TutorialType::MagicWand);
        wand && wand->IsShown)
      wand->Hide();
  UnlockScreen(nullptr, true);
}

void GameScreenLocker::OnDisable() { kiln::Tweening::Kill(this); }

void GameScreenLocker::RemoveAddedComponents() {
  for (auto& component : sortingLayersComponents_)
    if (auto* c = component.Get()) kiln::Destroy(c);
  sortingLayersComponents_.clear();
}

}  // namespace Corvane::Screens::Game::Views
