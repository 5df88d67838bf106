/*
 * Keeps the list of enrolled singletons and a second list that owns released ones. Enrolled
 * entries are raw pointers that own nothing; an entry for a scene object also shares that object's
 * life record, which tells when the object is gone. Dead entries are pruned when the registry is
 * listed or released. Retired singletons stay allocated until FreeRetired, so pointers to them
 * remain valid up to that call.
 */
#include "foundation/SingletonCollector.h"

#include <algorithm>

namespace Corvane::Utils::Singletons {
namespace {

struct Entry {
  ISingleton* singleton;
  std::shared_ptr<kiln::ObjectLife> life;  // null for plain singletons

  // An entry without a life record counts as alive until it is removed explicitly.
  bool Alive() const { return !life || life->object != nullptr; }
};

// The list is built on first call, so enrolment also works during the initialization of other
// statics.
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

std::vector<std::unique_ptr<ISingleton>>& RetiredList() {
  static std::vector<std::unique_ptr<ISingleton>> retired;
  return retired;
}

void Prune() {
  // Must run before stored pointers are handed out or called, since an entry can outlast its scene
  // object.
  std::erase_if(Entries(), [](const Entry& e) { return !e.Alive(); });
}

}  // namespace

void SingletonCollector::AddSingleton(ISingleton* singleton) {
  if (singleton) Entries().push_back({singleton, nullptr});
}

void SingletonCollector::AddSingleton(ISingleton* singleton, const kiln::Object& object) {
  if (singleton) Entries().push_back({singleton, object.Life()});
}

void SingletonCollector::RemoveSingleton(ISingleton* singleton) {
  std::erase_if(Entries(), [&](const Entry& e) { return e.singleton == singleton; });
}

std::vector<ISingleton*> SingletonCollector::Singletons() {
  Prune();
  std::vector<ISingleton*> out;
  out.reserve(Entries().size());
  for (auto& e : Entries()) out.push_back(e.singleton);
  return out;
}

bool SingletonCollector::Contains(ISingleton* singleton) {
  auto all = Singletons();
  return std::find(all.begin(), all.end(), singleton) != all.end();
}

void SingletonCollector::ReleaseAllSingletons(const std::vector<ISingleton*>& keep) {
  Prune();
  auto& entries = Entries();
  for (ISingleton* k : keep) {
    auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.singleton == k; });
    // Drops one entry per mention in keep, so a singleton enrolled twice and named once is still
    // released through its other entry.
    if (it != entries.end()) entries.erase(it);
  }
  // Releasing may enrol or remove entries; walk a copy and clear afterwards.
  std::vector<Entry> snapshot = entries;
  // Alive is asked again for each entry because an earlier Release may have destroyed a later
  // scene object.
  for (auto& e : snapshot)
    if (e.Alive()) e.singleton->Release();
  entries.clear();
}

void SingletonCollector::Retire(std::unique_ptr<ISingleton> released) {
  if (released) RetiredList().push_back(std::move(released));
}

// Destroys the retired objects, so no reference to a released singleton may be used afterwards.
void SingletonCollector::FreeRetired() { RetiredList().clear(); }

}  // namespace Corvane::Utils::Singletons
