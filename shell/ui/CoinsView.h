#pragma once
// The coin counter of the screens and dialogs: a label with the player's coins that
// is also the shop button, with an ordered list of additional elements beside it. The
// shop-button settings say which elements may show and with which priority; each
// element adds a rule of its own. It is a landing point of reward flights: when the
// first icon lands the label pulses and shows the new count.
#include <climits>
#include <vector>

#include "commerce/ShopButtonSettings.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/RichTextLabel.h"
#include "shell/effects/collect/ICollectItemVfxTarget.h"
#include "shell/ui/additionalviewelements/abstracts/AdditionalViewElementBase.h"

namespace Corvane::Views::UI {

class CoinsView : public kiln::Component, public Corvane::Views::VFX::Common::CollectItems::ICollectItemVfxTarget {
 public:
  using Element = Corvane::Views::UI::AdditionalViewElements::Abstracts::AdditionalViewElementBase;
  using ButtonElementType = Corvane::Models::Data::Settings::Store::ButtonElementType;

  static constexpr float kPulseScale = 1.3f;
  static constexpr float kPulseDuration = 0.3f;
  static constexpr int kNoPriority = INT_MAX;

  // Scene-assigned.
  kiln::Ref<kiln::RichTextLabel> coinsCountText;
  std::vector<kiln::Ref<Element>> viewElements;

  // Raised by a click on any coin view; every coin view refreshes its elements on it.
  static inline kiln::Event<> OnAnyCoinsViewClick;

  static const Corvane::Models::Data::Settings::Store::ShopButtonSettings& Settings();

  // Keeps a scene binding (its button's click) for the view's life.
  void KeepBinding(kiln::Subscription binding) { bindings_.Add(std::move(binding)); }

  void UpdateCoinsCount();
  void UpdateViewElements();
  void OnClick();
  void OnItemCollected() override;

  // The smallest non-negative priority among the elements that have an entry and
  // whose own rule holds; kNoPriority when there is none.
  int CalculateHighestPriority();
  void UpdateElementsActivity(int highestPriority);
  bool CanActivateElement(ButtonElementType element, int highestPriority) const;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  kiln::Subscription anyClick_;
  kiln::SubscriptionBag bindings_;
  kiln::SubscriptionBag whileEnabled_;
};

}  // namespace Corvane::Views::UI
