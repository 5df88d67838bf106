/*
 * Gives objects increasing ids and a shared life record; the destructor clears its pointer, which
 * turns the remaining handles null.
 */
#include "engine/Object.h"

#include <atomic>

namespace kiln {
namespace {
std::atomic<long long> g_nextId{1};
}

Object::Object() : life_(std::make_shared<ObjectLife>()), id_(g_nextId.fetch_add(1)) { life_->object = this; }

Object::~Object() { life_->object = nullptr; }

const std::string& Object::Name() const {
  static const std::string none;
  return none;
}

void Object::SetName(std::string) {}

}  // namespace kiln
