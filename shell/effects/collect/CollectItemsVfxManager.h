#pragma once
// Runs reward flights: icons taken from the effect pool fly one after another from
// where the reward was earned to the registered anchor of the item type, and the
// anchor's target is told as they land. Each Show returns one sequence that the
// caller may play at once or nest in its own.
#include <functional>
#include <string>
#include <vector>

#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/Tweening.h"
#include "foundation/Singleton.h"
#include "foundation/effects/VfxPool.h"
#include "foundation/effects/VfxType.h"
#include "shell/effects/collect/CollectItemVfxAnchor.h"
#include "shell/effects/collect/itemstype/CollectItemsVfxGeneric.h"
#include "data/PlayerItem.h"

namespace Corvane::Views::VFX::Common::CollectItems {

class CollectItemsVfxManager : public Corvane::Utils::Singletons::Singleton<CollectItemsVfxManager> {
 public:
  // The most icons one capped reward flies.
  static constexpr int kMaxItemsCount = 5;
  static constexpr float kItemsInterval = 0.1f;  // seconds between two icons
  static constexpr float kMoveDelay = 1.5f;      // seconds icons wait in place with a move delay
  static constexpr float kMoveDelayJitter = 0.18f;
  static constexpr float kJitter = 0.1f;

  // Appends; an anchor registered twice stands twice.
  void RegisterAnchor(CollectItemVfxAnchor* anchor);
  // Removes the first occurrence.
  void UnregisterAnchor(CollectItemVfxAnchor* anchor);
  // The anchor with the smallest priority that collects the item (the first
  // registered among equals), or null.
  CollectItemVfxAnchor* FindVfxAnchor(Corvane::Models::PlayerItem item) const;

  // Player items flying to their anchor (the world origin without one), at most
  // five icons; the anchor's panel shows while the flight runs.
  kiln::Tween Show(Corvane::Models::PlayerItem item, kiln::Vector3 spawnPosition, int amount, VfxType vfxType,
                   bool moveDelay, bool oneItem);

  // The general flight to a given point. `onItemCollected` when the first icon
  // lands, `onEveryItemCollected` at every landing. With `upAmountToMin` at most
  // kMaxItemsCount icons fly; without, one per unit of `amount`.
  template <class TItem>
  kiln::Sequence Show(TItem item, kiln::Vector3 spawnPosition, kiln::Vector3 targetPosition, int amount,
                      VfxType vfxType, std::function<void()> onItemCollected, bool upAmountToMin, bool moveDelay,
                      std::function<void()> onEveryItemCollected);

 private:
  friend class Corvane::Utils::Singletons::Singleton<CollectItemsVfxManager>;
  CollectItemsVfxManager() = default;

  std::vector<kiln::Ref<CollectItemVfxAnchor>> vfxAnchors_;
};

template <class TItem>
kiln::Sequence CollectItemsVfxManager::Show(TItem item, kiln::Vector3 spawnPosition, kiln::Vector3 targetPosition,
                                            int amount, VfxType vfxType, std::function<void()> onItemCollected,
                                            bool upAmountToMin, bool moveDelay,
                                            std::function<void()> onEveryItemCollected) {
  using Flight = ItemsType::Base::CollectItemsVfxGeneric<TItem>;
  if (upAmountToMin) amount = std::min(amount, kMaxItemsCount);
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  if (amount <= 0) return sequence;
  const float startDelay = moveDelay ? kMoveDelay : 0.0f;
  const float jitter = moveDelay ? kMoveDelayJitter : kJitter;
  VfxPool* pool = VfxPool::Instance();
  for (int i = 0; i < amount; ++i) {
    BaseVfx* taken = pool->GetPoolItem(vfxType, nullptr, true);
    auto* vfx = dynamic_cast<Flight*>(taken);
    if (!vfx) {
      kiln::Log::Warning("[CollectItemsVfxManager] no flight of this item type under the effect key " +
                         kiln::EnumName(vfxType) + "; icon skipped");
      if (taken) pool->ReleasePoolItem(taken);
      continue;
    }
    vfx->GetGameObject().SetActive(false);
    kiln::Ref<Flight> icon = vfx;
    const unsigned use = vfx->UseNumber();
    sequence.InsertCallback(static_cast<float>(i) * kItemsInterval, [icon, use] {
      if (icon && icon->IsInUse(use)) icon->GetGameObject().SetActive(true);
    });
    kiln::Tween flight = vfx->Show(item, spawnPosition, targetPosition, i, jitter, moveDelay);
    kiln::Sequence wrapper = kiln::Tweening::NewSequence();
    wrapper.Append(flight);
    const bool first = i == 0;
    wrapper.InsertCallback(flight.Duration() - BaseVfx::kFlyFinishEffectVfxTime,
                           [first, onItemCollected, onEveryItemCollected] {
                             if (first && onItemCollected) onItemCollected();
                             if (onEveryItemCollected) onEveryItemCollected();
                           });
    sequence.Insert(startDelay + static_cast<float>(i) * kItemsInterval, wrapper);
  }
  return sequence;
}

}  // namespace Corvane::Views::VFX::Common::CollectItems
