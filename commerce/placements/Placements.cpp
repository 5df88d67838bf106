#include "commerce/placements/Placements.h"

#include "engine/Log.h"
#include "shell/screens/ScreensRouter.h"

namespace Corvane::Modules::Placements {

void Placements::Initialize() {
  // Runs when the scheduler is made and again from the start step: once is enough.
  if (initialized_) return;
  initialized_ = true;
  kiln::Log::Info("[Placements] Initialize");
}

std::string Placements::Activate(PlacementType type) {
  if (type == PlacementType::None || !Corvane::Screens::ScreensRouter::IsScreenReady) return "";
  activated_.push_back(type);
  kiln::Log::Info("[Placements] Activate " + kiln::EnumName(type) + ": no offer to open");
  return "";
}

void Placements::MarkAsReady(PlacementType type) {
  ready_.push_back(type);
  kiln::Log::Info("[Placements] MarkAsReady " + kiln::EnumName(type));
}

}  // namespace Corvane::Modules::Placements
