#pragma once
// Base of every pooled scene object: its key, how many the pool prefills, whether
// one object serves every caller, and the hooks run when it is handed out and taken
// back. Pooled objects are reset in those hooks and never destroyed.
//
// InitializePoolItem and ReleasePoolItem are template methods: an item overrides the
// protected OnInitializePoolItem / OnReleasePoolItem hooks, whose defaults do nothing,
// and never has to call up. A base class of a family of items keeps its own
// bookkeeping in the private Base* steps (overridden final there), which run before
// the hook on hand-out and after it on return.
#include "engine/Component.h"
#include "foundation/PoolKey.h"

namespace Corvane::Models::Pool {

template <class TPoolItem, class T>
class BaseGameObjectPool;

class BasePoolItem : public kiln::Component {
 public:
  // Scene-assigned: how many instances the pool makes while the game scene loads.
  int initPoolSize = 1;

  virtual bool IsSingleInstance() const { return false; }
  virtual bool NeedActivateOnInit() const { return false; }
  virtual PoolKey GetKey() const = 0;
  virtual int GetInitPoolSize() const { return initPoolSize; }
  // Run each time the item is handed out, after its object is activated.
  void InitializePoolItem() {
    BaseInitializePoolItem();
    OnInitializePoolItem();
  }
  // Run each time the item is taken back.
  void ReleasePoolItem() {
    OnReleasePoolItem();
    BaseReleasePoolItem();
  }

  // Whether the item waits in its pool's idle list.
  bool IsIdle() const { return idle_; }

 protected:
  virtual void OnInitializePoolItem() {}
  virtual void OnReleasePoolItem() {}

 private:
  virtual void BaseInitializePoolItem() {}
  virtual void BaseReleasePoolItem() {}

  template <class TPoolItem, class T>
  friend class BaseGameObjectPool;
  bool idle_ = false;
};

}  // namespace Corvane::Models::Pool
