#pragma once
// The dimming lock of the game screen, under which the player picks a board cell
// for the kWand hint. While it is on, the objects passed to LockScreen are lifted
// above the panel (a canvas with its own sorting plus a raycaster, so they stay
// clickable); the components it adds exist only while it is on.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/CanvasGroup.h"

namespace Corvane::Screens::Game::Views {

class GameScreenLocker : public kiln::Component {
 public:
  static constexpr const char* kLockSortingLayer = "GameScreenLock";
  static constexpr float FadeDuration = 0.3f;

  // Scene value: the panel on its own object (looked up among the children when unset).
  kiln::Ref<kiln::CanvasGroup> lockPanel_;

  // Raised by OnCancel; every subscriber is dropped when the screen unlocks.
  kiln::Event<> Cancel;

  // Fades the panel in over FadeDuration and then calls `onLocked`. Null entries of
  // `keepUsable` are skipped; the others sort above the panel in list order.
  void LockScreen(std::function<void()> onLocked, const std::vector<kiln::GameObject*>& keepUsable);
  // Nothing (not even the callback) when the screen is not locked.
  void UnlockScreen(std::function<void()> onUnlocked, bool animated);
  // The back key while the lock is up: raises Cancel, then unlocks animated.
  void OnCancel();

  bool IsScreenLocked() const;

 protected:
  void OnDisable() override;

 private:
  kiln::CanvasGroup* LockPanel();
  void RemoveAddedComponents();

  std::vector<kiln::Ref<kiln::Component>> sortingLayersComponents_;
};

}  // namespace Corvane::Screens::Game::Views
