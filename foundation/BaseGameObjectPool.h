#pragma once
// A keyed pool of templated scene objects, itself a scene-component singleton.
// While the game scene loads, it prefills each template's instances in batches of
// CreateCount, one batch per job on "kLoadingGameScene"; afterwards it hands out the
// most recently returned idle instance and takes instances back. It never destroys
// an instance.
#include <map>
#include <memory>
#include <vector>

#include "engine/Log.h"
#include "engine/Prefab.h"
#include "foundation/BasePoolItem.h"
#include "foundation/KilnSingleton.h"
#include "foundation/jobs/JobManager.h"

namespace Corvane::Models::Pool {

template <class TPoolItem, class T>
class BaseGameObjectPool : public Corvane::Utils::Singletons::KilnSingleton<T> {
  static_assert(std::is_base_of_v<BasePoolItem, TPoolItem>, "pool items derive from BasePoolItem");

 public:
  // The idle instance returned last (created at once when none is idle), activated,
  // initialised and, when a parent is given, moved under it keeping its local values.
  // Null for a key no template has.
  virtual TPoolItem* GetPoolItem(PoolKey key, kiln::Transform* parent = nullptr) {
    auto tpl = templates_.find(key);
    if (tpl == templates_.end()) return nullptr;
    auto& idle = pool_[key];
    std::erase_if(idle, [](const kiln::Ref<TPoolItem>& r) { return !r; });
    if (idle.empty()) CreateInstance(key, false);
    if (idle.empty()) return nullptr;
    TPoolItem* item = idle.back().Get();
    if (!item->IsSingleInstance()) {
      idle.pop_back();
      item->idle_ = false;
    }
    item->GetGameObject().SetActive(true);
    item->InitializePoolItem();
    if (parent) item->GetGameObject().SetParent(parent, false);
    return item;
  }

  // Takes an item back: deactivated, under the pool's object, at the end of its idle
  // list. An item whose key has no template is ignored; an item that is already idle
  // is ignored with a warning, so it can never be handed to two callers.
  virtual void ReleasePoolItem(TPoolItem* item) {
    if (!item || !templates_.count(item->GetKey())) return;
    if (!item->IsSingleInstance()) {
      if (item->idle_) {
        kiln::Log::Warning("[Pool] " + item->Name() + " was released while already in its pool; ignored");
        return;
      }
      item->GetGameObject().SetActive(false);
      item->GetGameObject().SetParent(&this->GetTransform(), false);
      item->idle_ = true;
      pool_[item->GetKey()].push_back(item);
    }
    item->ReleasePoolItem();
  }

  // Waits one frame, then creates one idle instance.
  kiln::Routine CreateInstanceNextFrame(PoolKey key) {
    co_await kiln::NextFrame{};
    CreateInstance(key, false);
  }

  size_t IdleCount(PoolKey key) const {
    auto it = pool_.find(key);
    if (it == pool_.end()) return 0;
    size_t n = 0;
    for (auto& r : it->second) n += static_cast<bool>(r);
    return n;
  }
  bool HasTemplate(PoolKey key) const { return templates_.count(key) > 0; }

 protected:
  // The templates this pool makes instances of, and the prefill batch size.
  virtual std::vector<kiln::Prefab*> poolItems() const = 0;
  virtual int CreateCount() const = 0;

  void Awake() override {
    Corvane::Utils::Singletons::KilnSingleton<T>::Awake();
    if (!this->IsTheInstance()) return;  // a duplicate on its way out fills nothing
    poolableItems_.clear();
    templates_.clear();
    pool_.clear();
    for (kiln::Prefab* prefab : poolItems()) {
      if (!prefab) continue;
      auto* proto = prefab->Asset().template GetComponent<TPoolItem>();
      if (!proto) {
        kiln::Log::Error("[Pool] template '" + prefab->Name() + "' has no pool item");
        continue;
      }
      PoolKey key = proto->GetKey();
      poolableItems_.insert_or_assign(key, proto);
      templates_.insert_or_assign(key, prefab);
      pool_.insert_or_assign(key, std::vector<kiln::Ref<TPoolItem>>{});
      QueuePrefill(key, proto->GetInitPoolSize(), proto->NeedActivateOnInit());
    }
  }

 private:
  void QueuePrefill(PoolKey key, int count, bool activate) {
    int batch = CreateCount();
    if (batch <= 0) {
      QueueBatch(key, count, activate);
      return;
    }
    for (int i = 0; i < count / batch; ++i) QueueBatch(key, batch, activate);
    if (count % batch != 0) QueueBatch(key, count % batch, activate);
  }

  void QueueBatch(PoolKey key, int count, bool activate) {
    kiln::Ref<T> self = static_cast<T*>(this);
    Corvane::Utils::Jobs::JobManager::Instance()->AddJob(
        [self, key, count, activate] {
          if (!self) return;
          for (int i = 0; i < count; ++i) self->CreateInstance(key, activate);
        },
        nullptr, Corvane::Utils::Jobs::JobPriority::Default, Corvane::Utils::Jobs::JobListsNames::kLoadingGameScene);
  }

  // One new idle instance. With `activate`, it is made active at the top of the scene
  // first, so its creation and enable steps run now; otherwise it is made inactive under
  // the pool and runs none of them until handed out.
  void CreateInstance(PoolKey key, bool activate) {
    auto tpl = templates_.find(key);
    if (tpl == templates_.end()) return;
    kiln::GameObject* copy = nullptr;
    if (activate) {
      copy = tpl->second->Instantiate(nullptr, true);
      if (!copy) return;
      copy->SetParent(&this->GetTransform(), false);
      copy->SetActive(false);
    } else {
      copy = tpl->second->Instantiate(&this->GetTransform(), false);
      if (!copy) return;
    }
    auto* item = copy->template GetComponent<TPoolItem>();
    if (!item) return;
    item->idle_ = true;
    pool_[item->GetKey()].push_back(item);
  }

  std::map<PoolKey, TPoolItem*> poolableItems_;  // the templates' prototypes
  std::map<PoolKey, kiln::Prefab*> templates_;
  std::map<PoolKey, std::vector<kiln::Ref<TPoolItem>>> pool_;
};

}  // namespace Corvane::Models::Pool
