/*
 * Hands out one notification service for the current engine, building the local one on the first
 * request that finds none bound.
 */
#include "sdk/notifications/NotificationServices.h"

#include <filesystem>

#include "engine/Application.h"
#include "sdk/EngineBinding.h"
#include "sdk/notifications/LocalNotificationService.h"

namespace MobileNotifications {

INotificationService& NotificationServices::DefaultInstance() {
  auto& service = LocalSdk::EngineBinding<INotificationService>::Current();
  if (!service)
    service = std::make_shared<LocalNotificationService>(
        std::filesystem::path(kiln::Application::PersistentDataPath()) / "sdk");
  return *service;
}

// Installing null empties the binding, so the next DefaultInstance call builds the local service
// again.
void NotificationServices::SetDefaultInstance(std::shared_ptr<INotificationService> instance) {
  LocalSdk::EngineBinding<INotificationService>::Current() = std::move(instance);
}

}  // namespace MobileNotifications
