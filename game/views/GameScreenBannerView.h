#pragma once
// Keeps the game screen's play area clear of the bottom banner ad and the safe
// area: the bottom padding of the play area's vertical group is the safe area's
// bottom inset plus, while the banner placement may show, the banner's height.
// Recomputed at every level set-up and whenever the banner is shown.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Corvane::Modules::Ads {
class AdPlacement;
}

namespace Corvane::Screens::Game::Views {

class GameScreenBannerView : public kiln::Component {
 public:
  // The banner stand-in reports no layout rectangle: a provider's banner counts as
  // a standard phone banner of this height (density-independent points).
  static constexpr float kBannerLayoutHeightDp = 50;

  // Scene value: the vertical group holding the play area.
  kiln::Ref<kiln::VerticalLayoutGroup> group;

  // Takes the placement "BannerOnGameScreen" on first need and recomputes.
  void Setup();
  void Recalculate();
  // The banner's height in canvas units; 0 without a banner provider.
  float BannerHeight() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Follow();

  Corvane::Modules::Ads::AdPlacement* placement_ = nullptr;
  kiln::Subscription placementEvents_;
};

}  // namespace Corvane::Screens::Game::Views
