#include "sdk/remoteconfig/FirebaseRemoteConfig.h"

#include <vector>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"

namespace Firebase::RemoteConfig {

namespace {

// The instance rides on a phase hook the engine owns: when the engine goes, the hook
// and with it the instance go too, and an engine made later at the same address
// cannot see a stale one.
struct Binding {
  std::shared_ptr<IRemoteConfig> instance;
  kiln::Subscription hook;
};

struct Slot {
  kiln::Engine* engine;
  std::weak_ptr<Binding> binding;
};

std::vector<Slot>& Slots() {
  static std::vector<Slot> slots;
  return slots;
}

std::shared_ptr<Binding> BindingFor(kiln::Engine& engine) {
  auto& slots = Slots();
  std::erase_if(slots, [](const Slot& s) { return s.binding.expired(); });
  for (auto& s : slots)
    if (s.engine == &engine)
      if (auto live = s.binding.lock()) return live;
  auto binding = std::make_shared<Binding>();
  binding->hook = engine.AddPhaseHook(kiln::FramePhase::Render, [binding] {});
  slots.push_back({&engine, binding});
  return binding;
}

}  // namespace

IRemoteConfig& FirebaseRemoteConfig::DefaultInstance() {
  auto binding = BindingFor(kiln::Engine::Current());
  if (!binding->instance) {
    LocalRemoteConfigSettings settings;
    settings.sdkDir = std::filesystem::path(kiln::Application::PersistentDataPath()) / "sdk";
    binding->instance = std::make_shared<LocalRemoteConfig>(std::move(settings));
  }
  return *binding->instance;
}

void FirebaseRemoteConfig::SetDefaultInstance(std::shared_ptr<IRemoteConfig> instance) {
  BindingFor(kiln::Engine::Current())->instance = std::move(instance);
}

}  // namespace Firebase::RemoteConfig
