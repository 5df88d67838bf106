/*
 * Keeps the list of enabled anchors and starts player-item flights towards them. Show picks the
 * anchor, measures where it stands, hands the icons to the general template in the header, and
 * wraps the resulting sequence so that the anchor's panel opens at its start and closes on
 * completion. Anchors are held as handles because the callbacks may outlive them.
 */
#include "shell/effects/collect/CollectItemsVfxManager.h"

#include <climits>

#include "foundation/GlideworkExtensions.h"
#include "shell/audio/AudioController.h"

namespace Corvane::Views::VFX::Common::CollectItems {

using Corvane::Audio::AudioActionType;
using Corvane::Audio::AudioController;
using Corvane::Models::PlayerItem;

void CollectItemsVfxManager::RegisterAnchor(CollectItemVfxAnchor* anchor) {
  if (anchor) vfxAnchors_.emplace_back(anchor);
}

void CollectItemsVfxManager::UnregisterAnchor(CollectItemVfxAnchor* anchor) {
  // Handles are compared by the object they point to; only one entry goes, so an anchor registered
  // twice keeps the other.
  auto it = std::find_if(vfxAnchors_.begin(), vfxAnchors_.end(),
                         [anchor](const kiln::Ref<CollectItemVfxAnchor>& r) { return r.Get() == anchor; });
  if (it != vfxAnchors_.end()) vfxAnchors_.erase(it);
  // Anchors destroyed without being disabled leave empty handles; drop them too.
  std::erase_if(vfxAnchors_, [](const kiln::Ref<CollectItemVfxAnchor>& r) { return !r; });
}

CollectItemVfxAnchor* CollectItemsVfxManager::FindVfxAnchor(PlayerItem item) const {
  CollectItemVfxAnchor* best = nullptr;
  int bestPriority = INT_MAX;
  for (const auto& ref : vfxAnchors_) {
    CollectItemVfxAnchor* anchor = ref.Get();
    // With priorities 2, 1, 1 in list order the second anchor wins: the third is skipped because 1
    // is not below 1.
    if (!anchor || anchor->Priority() >= bestPriority) continue;
    const auto& items = anchor->Items();
    if (std::find(items.begin(), items.end(), item) == items.end()) continue;
    best = anchor;
    bestPriority = anchor->Priority();
  }
  return best;
}

kiln::Tween CollectItemsVfxManager::Show(PlayerItem item, kiln::Vector3 spawnPosition, int amount, VfxType vfxType,
                                         bool moveDelay, bool oneItem) {
  if (item == PlayerItem::Coins)
    AudioController::Instance()->PlayAudioAction(AudioActionType::CoinsFly, -1);
  else if (oneItem)
    AudioController::Instance()->PlayAudioAction(AudioActionType::ItemRewardFly, -1);

  kiln::Ref<CollectItemVfxAnchor> anchor = FindVfxAnchor(item);
  kiln::Vector3 target{0, 0, 0};
  if (anchor) {
    // Measured with the panel shown, then the panel goes back before anything flies.
    if (auto shown = anchor->OnItemStartAnimation()) shown->Complete();
    // Read once, so the icons keep flying to this point even if the anchor moves later.
    target = anchor->GetTransform().Position();
    if (auto hidden = anchor->OnItemEndAnimation()) hidden->Complete();
  }
  // Coins are left out because their landing click comes from the flying effect itself.
  const bool itemSound = item != PlayerItem::Coins && oneItem;
  // The first true caps the icons: an amount of 12 flies 5, starting at 0, 0.1, 0.2, 0.3 and 0.4
  // seconds, each 1.5 seconds later with a move delay.
  kiln::Sequence flight = Show<PlayerItem>(
      item, spawnPosition, target, amount, vfxType,
      [anchor] {
        if (anchor) anchor->OnItemCollected();
      },
      true, moveDelay,
      [itemSound] {
        if (itemSound) AudioController::Instance()->PlayAudioAction(AudioActionType::ItemRewardFlyFinish, -1);
      });
  flight.OnStart([anchor] {
    if (anchor) anchor->OnItemStartAnimation();
  });
  return Corvane::Utils::GlideworkExtensions::OnCompletion(flight, [anchor] {
    if (anchor) anchor->OnItemEndAnimation();
  });
}

}  // namespace Corvane::Views::VFX::Common::CollectItems
