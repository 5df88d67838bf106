#pragma once
// Where flying reward icons of some item types land: a HUD element registers its
// anchor while it is enabled, so only visible elements are targets.
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/tween/Tween.h"
#include "foundation/InterfaceRef.h"
#include "shell/effects/collect/ICollectItemVfxTarget.h"
#include "shell/effects/collect/ITemporaryPanelVfxTarget.h"
#include "data/PlayerItem.h"

namespace Corvane::Views::VFX::Common::CollectItems {

class CollectItemVfxAnchor : public kiln::Component {
 public:
  // Scene-assigned.
  std::vector<Corvane::Models::PlayerItem> items;
  // Among anchors for one item the smallest wins.
  int priority = 0;
  Corvane::Utils::InterfaceRef<ICollectItemVfxTarget> collectItemVfxTarget;
  Corvane::Utils::InterfaceRef<ITemporaryPanelVfxTarget> temporaryPanelVfxTarget;

  const std::vector<Corvane::Models::PlayerItem>& Items() const { return items; }
  int Priority() const { return priority; }

  // The panel's show / hide, or none without a panel.
  std::optional<kiln::Tween> OnItemStartAnimation();
  std::optional<kiln::Tween> OnItemEndAnimation();
  // Tells the target, when there is one.
  void OnItemCollected();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Corvane::Views::VFX::Common::CollectItems
