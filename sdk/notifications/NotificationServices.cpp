#include "sdk/notifications/NotificationServices.h"

#include <filesystem>
#include <vector>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "sdk/notifications/LocalNotificationService.h"

namespace MobileNotifications {

namespace {

// The service of one engine. A render hook of that engine holds it, so it dies with
// the engine; the table below only looks it up weakly, and an engine made later at
// the same address finds nothing of the old one.
struct EngineService {
  std::shared_ptr<INotificationService> service;
  kiln::Subscription lifetime;
};

std::vector<std::pair<const kiln::Engine*, std::weak_ptr<EngineService>>>& Table() {
  static std::vector<std::pair<const kiln::Engine*, std::weak_ptr<EngineService>>> table;
  return table;
}

EngineService& ServiceOf(kiln::Engine& engine) {
  auto& table = Table();
  std::erase_if(table, [](const auto& row) { return row.second.expired(); });
  for (const auto& [owner, weak] : table)
    if (owner == &engine)
      if (auto held = weak.lock()) return *held;
  auto held = std::make_shared<EngineService>();
  held->lifetime = engine.AddPhaseHook(kiln::FramePhase::Render, [held] {});
  table.emplace_back(&engine, held);
  return *held;
}

}  // namespace

INotificationService& NotificationServices::DefaultInstance() {
  EngineService& slot = ServiceOf(kiln::Engine::Current());
  if (!slot.service)
    slot.service = std::make_shared<LocalNotificationService>(
        std::filesystem::path(kiln::Application::PersistentDataPath()) / "sdk");
  return *slot.service;
}

void NotificationServices::SetDefaultInstance(std::shared_ptr<INotificationService> instance) {
  ServiceOf(kiln::Engine::Current()).service = std::move(instance);
}

}  // namespace MobileNotifications
