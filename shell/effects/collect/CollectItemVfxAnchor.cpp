/*
 * Ties a HUD element to the flight manager: enabling and disabling it adds and removes it as a
 * landing place, and the manager's calls are passed on to an optional panel and target.
 */
#include "shell/effects/collect/CollectItemVfxAnchor.h"

#include "shell/effects/collect/CollectItemsVfxManager.h"

namespace Corvane::Views::VFX::Common::CollectItems {

// The caller gets the tween itself, so it can complete it at once to measure or let it run.
std::optional<kiln::Tween> CollectItemVfxAnchor::OnItemStartAnimation() {
  if (auto* panel = temporaryPanelVfxTarget.Get()) return panel->ShowPanel();
  return std::nullopt;
}

std::optional<kiln::Tween> CollectItemVfxAnchor::OnItemEndAnimation() {
  if (auto* panel = temporaryPanelVfxTarget.Get()) return panel->HidePanel();
  return std::nullopt;
}

void CollectItemVfxAnchor::OnItemCollected() {
  if (auto* target = collectItemVfxTarget.Get()) target->OnItemCollected();
}

void CollectItemVfxAnchor::OnEnable() { CollectItemsVfxManager::Instance().RegisterAnchor(this); }

void CollectItemVfxAnchor::OnDisable() { CollectItemsVfxManager::Instance().UnregisterAnchor(this); }

}  // namespace Corvane::Views::VFX::Common::CollectItems
