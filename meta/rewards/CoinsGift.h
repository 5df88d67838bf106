#pragma once
// A coin gift handed out by a dialog as it closes: the coins are stored silently and
// reported as a reward from `source` first, then fly from `from` (the world origin
// without one) to the coin counter, which catches up as they land.
#include "analytics/AnalyticsController.h"
#include "engine/Transform.h"

namespace Corvane::Modules::Rewards {

class CoinsGift {
 public:
  static void HandOut(int coins, const kiln::Transform* from,
                      Corvane::Modules::Analytics::AnalyticsController::ResourceId source);
};

}  // namespace Corvane::Modules::Rewards
