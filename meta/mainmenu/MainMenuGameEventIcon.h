#pragma once
// An icon a main-menu animation flies across the menu, pooled under the event kind
// it belongs to. Handed out opaque, at scale one and unrotated.
#include "engine/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/BasePoolItem.h"
#include "meta/mainmenu/GameEvent.h"

namespace Corvane::Views::MainScreen::MainMenu::GameEvents {

class MainMenuGameEventIcon : public Corvane::Models::Pool::BasePoolItem {
 public:
  // Template field: the pool key.
  Corvane::Views::MainScreen::MainMenu::GameEvents::GameEvent gameEvent = GameEvent::StarBox;

  Corvane::Models::Pool::PoolKey GetKey() const override { return gameEvent; }

  // Looked up once.
  kiln::RectTransform* RectTransform();
  kiln::CanvasGroup* CanvasGroup();

 private:
  kiln::Ref<kiln::RectTransform> rect_;
  kiln::Ref<kiln::CanvasGroup> group_;
  bool looked_ = false;
 protected:
  void OnInitializePoolItem() override;
};

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents
