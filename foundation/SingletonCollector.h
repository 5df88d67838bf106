#pragma once
// The registry every singleton enrols in, so that all of them can be released at once.
// Scene-component singletons are held by weak handle: one whose object has been
// destroyed drops out of the registry instead of being released a second time.
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "foundation/ISingleton.h"

namespace Corvane::Utils::Singletons {

class SingletonCollector {
 public:
  // Enrols a plain singleton (alive until it is released).
  static void AddSingleton(ISingleton* singleton);
  // Enrols a scene-component singleton; it leaves the registry when its object is destroyed.
  static void AddSingleton(ISingleton* singleton, const kiln::Object& object);
  // Forgets a singleton (all of its entries), e.g. once it has been released.
  static void RemoveSingleton(ISingleton* singleton);

  // The enrolled singletons in order of enrolment, destroyed objects left out.
  static std::vector<ISingleton*> Singletons();
  static bool Contains(ISingleton* singleton);

  // Removes one entry of each singleton to keep (they are not tracked afterwards),
  // releases every other one in enrolment order, then empties the registry.
  static void ReleaseAllSingletons(const std::vector<ISingleton*>& keep = {});

  // Plain singletons are kept here once released, so that a caller still holding a
  // reference from before the release never touches freed memory; freed by
  // ReleaseAllSingletons' caller at shutdown or between tests.
  static void Retire(std::unique_ptr<ISingleton> released);
  static void FreeRetired();
};

}  // namespace Corvane::Utils::Singletons
