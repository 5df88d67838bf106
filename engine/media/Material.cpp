/*
 * Gives each distinct property name one process-wide integer id under a mutex, so materials can
 * store and look up their floats by number.
 */
#include "engine/media/Material.h"

#include <mutex>
#include <unordered_map>
#include <vector>

namespace kiln {
namespace {

struct PropertyTable {
  std::mutex mutex;
  std::unordered_map<std::string, int> ids;
  // The empty entry fills index 0, so the first name registered gets id 1, the next new one 2.
  std::vector<std::string> names{""};
};

PropertyTable& Table() {
  static PropertyTable table;
  return table;
}

}  // namespace

int Shader::PropertyToID(const std::string& name) {
  auto& t = Table();
  std::lock_guard lock(t.mutex);
  auto [it, added] = t.ids.emplace(name, static_cast<int>(t.names.size()));
  if (added) t.names.push_back(name);
  return it->second;
}

std::string Shader::PropertyName(int id) {
  auto& t = Table();
  std::lock_guard lock(t.mutex);
  return id > 0 && id < static_cast<int>(t.names.size()) ? t.names[id] : std::string();
}

float Material::GetFloat(int id) const {
  auto it = floats_.find(id);
  return it == floats_.end() ? 0.0f : it->second;
}

}  // namespace kiln
