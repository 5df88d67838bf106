#pragma once
// The one pool of short effects, keyed by VfxType. With automatic release an effect
// goes back `lifeTime` seconds (tween time) after it was taken, whatever it is doing
// then; its users must fit into that time.
//
// Giving an effect back ends its use: the automatic release of that use is dropped,
// root tweens that carry the effect as their id are killed, and animations started
// under the old use stop touching it (BaseVfx::IsInUse). Giving back an effect that
// is already in the pool changes nothing, so one effect never serves two users.
#include <map>
#include <vector>

#include "engine/Prefab.h"
#include "engine/tween/Tweening.h"
#include "foundation/BaseGameObjectPool.h"
#include "foundation/effects/BaseVfx.h"

namespace Corvane::Views::VFX {

class VfxPool : public Corvane::Models::Pool::BaseGameObjectPool<BaseVfx, VfxPool> {
  using Base = Corvane::Models::Pool::BaseGameObjectPool<BaseVfx, VfxPool>;

 public:
  static constexpr int kCreateCountValue = 5;

  // Scene-assigned: the effect templates.
  std::vector<kiln::Prefab*> vfxPoolItems;

  using Base::GetPoolItem;
  // Null for a key without a template (and then nothing is scheduled).
  BaseVfx* GetPoolItem(Corvane::Models::Pool::PoolKey key, kiln::Transform* parent, bool autoRelease);
  void ReleasePoolItem(BaseVfx* item) override;

 protected:
  std::vector<kiln::Prefab*> poolItems() const override { return vfxPoolItems; }
  int CreateCount() const override { return kCreateCountValue; }

 private:
  // The automatic release pending per effect (by instance id).
  std::map<long long, kiln::Sequence> autoReleases_;
};

}  // namespace Corvane::Views::VFX
