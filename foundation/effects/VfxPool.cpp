#include "foundation/effects/VfxPool.h"

namespace Corvane::Views::VFX {

BaseVfx* VfxPool::GetPoolItem(Corvane::Models::Pool::PoolKey key, kiln::Transform* parent, bool autoRelease) {
  BaseVfx* vfx = Base::GetPoolItem(key, parent);
  if (!vfx || !autoRelease) return vfx;
  kiln::Ref<VfxPool> self = this;
  kiln::Ref<BaseVfx> item = vfx;
  unsigned use = vfx->UseNumber();
  kiln::Sequence release = kiln::Tweening::NewSequence();
  release.InsertCallback(vfx->lifeTime, [self, item, use] {
    // Only the use this release was made for; a later use has its own.
    if (self && item && item->IsInUse(use)) self->ReleasePoolItem(item.Get());
  });
  autoReleases_[vfx->InstanceId()] = release;
  return vfx;
}

void VfxPool::ReleasePoolItem(BaseVfx* item) {
  if (!item || item->IsIdle()) {
    Base::ReleasePoolItem(item);  // ignored there, with its warning for an idle one
    return;
  }
  ++item->useNumber_;
  auto pending = autoReleases_.find(item->InstanceId());
  if (pending != autoReleases_.end()) {
    kiln::Sequence release = pending->second;
    autoReleases_.erase(pending);
    release.Kill();
  }
  kiln::Tweening::Kill(item);
  Base::ReleasePoolItem(item);
}

}  // namespace Corvane::Views::VFX
