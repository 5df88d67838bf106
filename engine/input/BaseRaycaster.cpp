/*
 * Keeps a process-wide list of raycasters, filled on enable and emptied on disable, from which the
 * active ones are picked on request.
 */
#include "engine/input/BaseRaycaster.h"

#include <algorithm>

namespace kiln {
namespace {

std::vector<Ref<BaseRaycaster>>& Registry() {
  static std::vector<Ref<BaseRaycaster>> list;
  return list;
}

}  // namespace

std::vector<BaseRaycaster*> BaseRaycaster::EnabledRaycasters() {
  auto& list = Registry();
  // References whose object is gone are dropped first, because the loop below calls through each
  // one unchecked.
  std::erase_if(list, [](const Ref<BaseRaycaster>& r) { return !r.Get(); });
  std::vector<BaseRaycaster*> out;
  out.reserve(list.size());
  for (auto& r : list)
    if (r->IsActiveAndEnabled()) out.push_back(r.Get());
  return out;
}

void BaseRaycaster::OnEnable() { Registry().emplace_back(this); }

void BaseRaycaster::OnDisable() {
  std::erase_if(Registry(), [this](const Ref<BaseRaycaster>& r) { return !r.Get() || r.Get() == this; });
}

}  // namespace kiln
