/*
 * Keeps one flag per conditional placement type; the map's keys alone decide which types are
 * conditional.
 */
#include "commerce/placements/PlacementsActivationRegulator.h"

#include "data/PlayerGameProgress.h"

namespace Corvane::Modules::Placements {

PlacementsActivationRegulator::PlacementsActivationRegulator() {
  // The interstitial's flag is armed by the ad placement's success, which comes with
  // the ads; until then it stays down.
  conditions_ = {{PlacementType::MainScreenLevelCompleteWithInterstitial, false},
                 {PlacementType::MainScreenLevelComplete, false},
                 {PlacementType::BackToMainScreenFromGameScreen, false}};
  // The handler captures this, so the regulator must stay at the same address while the
  // subscription is live.
  levelCompleted_ = Corvane::Models::Data::PlayerGameProgress::Instance().OnLevelCompleted.Add(
      [this] { MarkAsReady(PlacementType::MainScreenLevelComplete); });
}

bool PlacementsActivationRegulator::CanActivate(PlacementType type) const {
  auto found = conditions_.find(type);
  // A type without an entry passes: GameScreenLevelStart gives true, while MainScreenLevelComplete
  // gives false until armed.
  return found == conditions_.end() || found->second;
}

void PlacementsActivationRegulator::MarkAsActivated(PlacementType type) {
  // Uses find because operator[] would insert an unknown type and so make it conditional from then
  // on.
  if (auto found = conditions_.find(type); found != conditions_.end()) found->second = false;
}

void PlacementsActivationRegulator::MarkAsReady(PlacementType type) {
  if (auto found = conditions_.find(type); found != conditions_.end()) found->second = true;
}

}  // namespace Corvane::Modules::Placements
