#pragma once
// The keyed pool of the three letter kinds, a scene-object singleton. Its templates
// are the scene list charactersPoolItems; it prefills on "kLoadingGameScene" in jobs
// of at most kCreateCountValue items. Taking an item with a parent puts it under that
// parent as its last child; releasing deactivates it and puts it back under the pool.
#include <vector>

#include "engine/Prefab.h"
#include "foundation/BaseGameObjectPool.h"
#include "game/GameCharacterPoolItem.h"

namespace Corvane::Screens::Game {

class GameCharactersPool
    : public Corvane::Models::Pool::BaseGameObjectPool<GameCharacterPoolItem, GameCharactersPool> {
  using Base = Corvane::Models::Pool::BaseGameObjectPool<GameCharacterPoolItem, GameCharactersPool>;

 public:
  static constexpr int kCreateCountValue = 5;

  // Scene-assigned: one template per letter kind.
  std::vector<kiln::Prefab*> charactersPoolItems;

  // The item of that kind as T, under `parent` as its last child when one is given;
  // null when the pool has no template of that kind or the item is not a T.
  template <class T>
  T* GetCharacter(GameCharacter key, kiln::Transform* parent = nullptr) {
    GameCharacterPoolItem* item = GetPoolItem(key, parent);
    if (!item) return nullptr;
    if (parent) item->GetTransform().SetAsLastSibling();
    return dynamic_cast<T*>(item);
  }

 protected:
  std::vector<kiln::Prefab*> poolItems() const override { return charactersPoolItems; }
  int CreateCount() const override { return kCreateCountValue; }
};

}  // namespace Corvane::Screens::Game
