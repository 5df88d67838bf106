/*
 * Moves a lifted cell's particle effects onto the tutorial layers and back, through the show and
 * hide hooks that the base class calls for each cell. The view is looked up by the subclass's
 * CrosswordMechanics(), and a cell without a configured view for it is left alone.
 */
#include "game/tutorials/crossword/BaseCrosswordMechanicsTutorialSetting.h"

#include "engine/GameObject.h"
#include "engine/media/ParticleSystem.h"
#include "game/crossword/CrosswordCharacterController.h"
#include "game/crossword/mechanics/views/ConfiguredCrosswordMechanicsView.h"

namespace Corvane::Tutorials {

void BaseCrosswordMechanicsTutorialSetting::ShowCrosswordCharacterAdditionalSetup(Cell& cell) { SetLayers(cell, true); }

void BaseCrosswordMechanicsTutorialSetting::HideCrosswordCharacterAdditionalSetup(Cell& cell) { SetLayers(cell, false); }

void BaseCrosswordMechanicsTutorialSetting::SetLayers(Cell& cell, bool lifted) {
  auto* view = dynamic_cast<Corvane::Screens::Game::Crossword::Mechanics::Views::ConfiguredCrosswordMechanicsView*>(
      cell.GetMechanicsView(CrosswordMechanics()));
  if (!view) return;
  for (const auto& renderer : view->VfxParticleRenderers()) {
    auto* object = renderer.Get();
    if (!object) continue;
    for (auto* particles : object->GetComponents<kiln::ParticleSystem>()) {
      std::string& layer = particles->sortingLayerName;
      // The old name is not stored: "Background" returns through "TutorialBackground", while any
      // other name goes through "Tutorials" and returns as "Default".
      if (lifted)
        layer = layer == kBackgroundLayer ? kTutorialBackgroundLayer : kTutorialsLayer;
      else
        layer = layer == kTutorialBackgroundLayer ? kBackgroundLayer : kDefaultLayer;
    }
  }
}

}  // namespace Corvane::Tutorials
