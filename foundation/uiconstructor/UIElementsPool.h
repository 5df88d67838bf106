#pragma once
// The pool of constructed rows: hands out a row of a root config's type under a
// parent, configured from it; the base pool's ReleasePoolItem takes it back reset.
// Its templates come from the built-in list "Pool/UIElementsPoolObjectList".
#include <functional>
#include <memory>
#include <vector>

#include "foundation/BaseGameObjectPool.h"
#include "foundation/uiconstructor/UIElementRoot.h"
#include "foundation/uiconstructor/UIElementsPoolObjectList.h"

namespace Corvane::Modules::UIConstructor {

class UIElementsPool : public Corvane::Models::Pool::BaseGameObjectPool<ElementRoot::UIElementRoot, UIElementsPool> {
 public:
  static constexpr const char* kResourcePoolListPath = "Pool/UIElementsPoolObjectList";

  using RootConfigPtr = std::shared_ptr<const ElementRoot::Configs::UIElementRootConfig>;

  // The configs mapped lazily to rows: each step of a walk takes and configures a
  // new row, so walking twice takes two sets.
  class PoolItems {
   public:
    class Iterator {
     public:
      Iterator(const PoolItems* items, size_t index) : items_(items), index_(index) {}
      ElementRoot::UIElementRoot* operator*() const {
        return items_->pool_->GetPoolItem(*items_->configs_[index_], items_->parent_.Get());
      }
      Iterator& operator++() {
        ++index_;
        return *this;
      }
      bool operator!=(const Iterator& other) const { return index_ != other.index_; }

     private:
      const PoolItems* items_;
      size_t index_;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, configs_.size()}; }

   private:
    friend class UIElementsPool;
    PoolItems(UIElementsPool* pool, std::vector<RootConfigPtr> configs, kiln::Transform* parent)
        : pool_(pool), configs_(std::move(configs)), parent_(parent) {}
    UIElementsPool* pool_;
    std::vector<RootConfigPtr> configs_;
    kiln::Ref<kiln::Transform> parent_;
  };

  ElementRoot::UIElementRoot* GetPoolItem(const ElementRoot::Configs::UIElementRootConfig& config, kiln::Transform* parent);
  PoolItems GetPoolItems(std::vector<RootConfigPtr> configs, kiln::Transform* parent) {
    return PoolItems(this, std::move(configs), parent);
  }
  using BaseGameObjectPool::GetPoolItem;

 protected:
  void Awake() override;
  std::vector<kiln::Prefab*> poolItems() const override { return shopItemsPoolItems.Items(); }
  int CreateCount() const override { return 5; }

 private:
  UIElementsPoolObjectList shopItemsPoolItems;
};

}  // namespace Corvane::Modules::UIConstructor
