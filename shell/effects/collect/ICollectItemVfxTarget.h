#pragma once
// A HUD element that reacts when a flying reward icon reaches it.
namespace Corvane::Views::VFX::Common::CollectItems {

class ICollectItemVfxTarget {
 public:
  virtual ~ICollectItemVfxTarget() = default;
  virtual void OnItemCollected() = 0;
};

}  // namespace Corvane::Views::VFX::Common::CollectItems
