#pragma once
#include <vector>

#include "engine/Transform.h"

namespace Corvane::Utils {

class TransformExtensions {
 public:
  // The direct children in child order.
  static std::vector<kiln::Transform*> GetChildren(const kiln::Transform& parent) {
    std::vector<kiln::Transform*> out;
    for (int i = 0; i < parent.ChildCount(); ++i) out.push_back(parent.GetChild(i));
    return out;
  }
};

}  // namespace Corvane::Utils
