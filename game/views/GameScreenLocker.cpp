#include "game/views/GameScreenLocker.h"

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
  if (!_lockPanel) {
    for (const auto& child : GetGameObject().Children())
      if (auto* group = child->GetComponent<kiln::CanvasGroup>()) {
        _lockPanel = group;
        break;
      }
  }
  return _lockPanel.Get();
}

bool GameScreenLocker::IsScreenLocked() const {
  auto* panel = _lockPanel.Get();
  return panel && panel->GetGameObject().ActiveSelf();
}

void GameScreenLocker::LockScreen(std::function<void()> onLocked, const std::vector<kiln::GameObject*>& keepUsable) {
  auto* panel = LockPanel();
  if (!panel) {
    kiln::Log::Error("[GameScreenLocker] no lock panel");
    return;
  }
  kiln::Tweening::Kill(this);
  panel->alpha = 0;
  panel->GetGameObject().SetActive(true);
  int order = 0;
  for (kiln::GameObject* object : keepUsable) {
    if (!object) continue;
    ++order;
    if (kiln::GetRectTransform(*object)) {
      auto* canvas = object->AddComponent<kiln::Canvas>();
      canvas->overrideSorting = true;
      canvas->SetSortingLayerName(LockSortingLayer);
      canvas->sortingOrder = order;
      _sortingLayersComponents.emplace_back(canvas);
      _sortingLayersComponents.emplace_back(object->AddComponent<kiln::GraphicRaycaster>());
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
  Cancel.Clear();
  kiln::Tweening::Kill(this);
  kiln::Ref<GameScreenLocker> self = this;
  auto finish = [self, onUnlocked = std::move(onUnlocked)] {
    if (auto* locker = self.Get()) {
      locker->RemoveAddedComponents();
      if (auto* panel = locker->_lockPanel.Get()) panel->GetGameObject().SetActive(false);
    }
    if (onUnlocked) onUnlocked();
  };
  if (!animated) {
    if (auto* panel = _lockPanel.Get()) panel->alpha = 0;
    finish();
    return;
  }
  kiln::DoFade(*_lockPanel.Get(), 0, FadeDuration).SetId(this).OnComplete(std::move(finish));
}

void GameScreenLocker::OnCancel() {
  Cancel.Raise();
  // The wand tutorial that explains the pick comes with the wand hint's tutorials.
  kiln::Log::Info("[GameScreenLocker] hide the wand tutorial");
  UnlockScreen(nullptr, true);
}

void GameScreenLocker::OnDisable() { kiln::Tweening::Kill(this); }

void GameScreenLocker::RemoveAddedComponents() {
  for (auto& component : _sortingLayersComponents)
    if (auto* c = component.Get()) kiln::Destroy(c);
  _sortingLayersComponents.clear();
}

}  // namespace Corvane::Screens::Game::Views
