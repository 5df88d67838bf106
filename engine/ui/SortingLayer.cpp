/*
 * Holds one process-wide table of layer names, split into a draw order that SetLayers replaces and
 * an id map that only grows. Values are computed from the order on demand, while ids come from the
 * map.
 */
#include "engine/ui/SortingLayer.h"

#include <algorithm>
#include <map>

namespace kiln {
namespace {

struct Layers {
  std::vector<std::string> order{SortingLayer::kDefault};
  std::map<std::string, int> ids{{SortingLayer::kDefault, 0}};
};

Layers& State() {
  static Layers layers;
  return layers;
}

int IdOf(Layers& s, const std::string& name) {
  // The size is read before the insertion, so a new name gets the next free id and a known name
  // keeps its own.
  auto [it, added] = s.ids.emplace(name, static_cast<int>(s.ids.size()));
  (void)added;
  return it->second;
}

}  // namespace

void SortingLayer::SetLayers(const std::vector<std::string>& backToFront) {
  auto& s = State();
  s.order = backToFront;
  if (std::find(s.order.begin(), s.order.end(), kDefault) == s.order.end()) s.order.insert(s.order.begin(), kDefault);
  for (auto& n : s.order) IdOf(s, n);
}

std::vector<std::string> SortingLayer::Layers() { return State().order; }

int SortingLayer::NameToID(const std::string& name) {
  auto& s = State();
  if (std::find(s.order.begin(), s.order.end(), name) == s.order.end()) return 0;
  return IdOf(s, name);
}

std::string SortingLayer::IDToName(int id) {
  for (auto& [name, i] : State().ids)
    if (i == id) return name;
  return kDefault;
}

int SortingLayer::GetLayerValueFromName(const std::string& name) {
  auto& o = State().order;
  auto it = std::find(o.begin(), o.end(), name);
  if (it == o.end()) return 0;
  auto def = std::find(o.begin(), o.end(), kDefault);
  // For the order Back, Default, Front the values are -1, 0 and 1.
  return static_cast<int>(it - o.begin()) - static_cast<int>(def - o.begin());
}

int SortingLayer::GetLayerValueFromID(int id) { return GetLayerValueFromName(IDToName(id)); }

}  // namespace kiln
