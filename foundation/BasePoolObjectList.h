#pragma once
// A data asset that lists pool templates, for pools whose templates come from a
// resource rather than from the scene.
#include <vector>

#include "engine/Prefab.h"

namespace Corvane::Models::Pool {

class BasePoolObjectList {
 public:
  virtual ~BasePoolObjectList() = default;
  std::vector<kiln::Prefab*> items;

  // A copy of the list.
  std::vector<kiln::Prefab*> Items() const { return items; }
  // Whether the asset may stand in the list.
  virtual bool AssetFilter(kiln::Prefab& asset) const = 0;
};

}  // namespace Corvane::Models::Pool
