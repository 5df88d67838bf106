/*
 * Keeps one services instance in a static slot together with the run id of the engine it was made
 * or installed under.
 */
#include "sdk/services/KilnServices.h"

#include <filesystem>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "sdk/services/LocalKilnServices.h"

namespace Kiln::Services::Core {

namespace {
struct Slot {
  std::shared_ptr<IKilnServices> service;
  long long runId = 0;
};
Slot& TheSlot() {
  static Slot slot;
  return slot;
}
}  // namespace

IKilnServices& KilnServices::Instance() {
  Slot& slot = TheSlot();
  long long run = kiln::Engine::Current().RunId();
  // An instance stored under run 1 is replaced by the first call under run 2, so callers should
  // ask again rather than keep the reference.
  if (!slot.service || slot.runId != run) {
    slot.service = std::make_shared<LocalKilnServices>(
        std::filesystem::path(kiln::Application::PersistentDataPath()) / "sdk");
    slot.runId = run;
  }
  return *slot.service;
}

void KilnServices::SetInstance(std::shared_ptr<IKilnServices> instance) {
  TheSlot() = Slot{std::move(instance), kiln::Engine::Current().RunId()};
}

}  // namespace Kiln::Services::Core
