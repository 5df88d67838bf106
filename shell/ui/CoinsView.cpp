/*
 * Keeps the coin label current and decides which additional elements show beside it. A refresh
 * runs in two passes: CalculateHighestPriority finds the winning priority among the eligible
 * elements, then UpdateElementsActivity switches each element on or off against it. Requests from
 * the elements, settings updates and clicks on any coin view lead to that same refresh, while the
 * label follows game state updates and landed rewards. The settings and game state subscriptions
 * last only while the view is enabled.
 */
#include "shell/ui/CoinsView.h"

#include <string>

#include "analytics/AnalyticsHelper.h"
#include "data/PlayerInventory.h"
#include "data/settings/GameSettings.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "online/GameStateDataSynchronizer.h"
#include "shell/audio/AudioController.h"
#include "shell/dialogs/DialogsManager.h"

namespace Corvane::Views::UI {

using Corvane::Audio::AudioActionType;
using Corvane::Audio::AudioController;
using Corvane::Models::Data::Settings::GameSettings;
using Corvane::Models::Data::Settings::Store::ShopButtonSettings;

const ShopButtonSettings& CoinsView::Settings() { return GameSettings::Instance().ShopButtonSettings; }

void CoinsView::Awake() {
  kiln::Ref<CoinsView> self = this;
  for (auto& element : viewElements)
    if (element)
      element->Initialize([self] {
        if (self) self->UpdateViewElements();
      });
  anyClick_ = OnAnyCoinsViewClick.Add([self] {
    if (self) self->UpdateViewElements();
  });
}

void CoinsView::Start() { UpdateViewElements(); }

void CoinsView::OnEnable() {
  // Game state updates that came while the view was disabled were not heard, so the label is
  // brought up to date before subscribing.
  UpdateCoinsCount();
  kiln::Ref<CoinsView> self = this;
  whileEnabled_ += Corvane::Modules::Online::GameStateDataSynchronizer::Instance()->GameStateUpdate.Add([self] {
    if (self) self->UpdateCoinsCount();
  });
  whileEnabled_ += GameSettings::OnUpdate.Add([self] {
    if (self) self->UpdateViewElements();
  });
}

void CoinsView::OnDisable() { whileEnabled_.Clear(); }

void CoinsView::UpdateCoinsCount() {
  if (auto* label = coinsCountText.Get())
    label->SetText(std::to_string(Corvane::Models::Data::PlayerInventory::Instance().CoinsCount()));
}

void CoinsView::UpdateViewElements() { UpdateElementsActivity(CalculateHighestPriority()); }

int CoinsView::CalculateHighestPriority() {
  const auto& map = Settings().ButtonElementsMap;
  int highest = kNoPriority;
  for (auto& ref : viewElements) {
    Element* element = ref.Get();
    if (!element) continue;
    auto it = map.find(element->GetElementType());
    if (it == map.end() || !element->CanBeEnabledByOwnRule()) continue;
    int priority = it->second.Priority;
    // Negative priorities do not compete here. Entries with 3, 1 and -4 give 1.
    if (priority >= 0 && priority < highest) highest = priority;
  }
  return highest;
}

void CoinsView::UpdateElementsActivity(int highestPriority) {
  const auto& map = Settings().ButtonElementsMap;
  for (auto& ref : viewElements) {
    Element* element = ref.Get();
    if (!element) continue;
    ButtonElementType type = element->GetElementType();
    // The priority match says nothing about the element's own rule, so the rule is asked again. A
    // type that passes has an entry in the map, which is why at() below finds it.
    if (CanActivateElement(type, highestPriority) && element->CanBeEnabledByOwnRule()) {
      // The settings go in before Enabled, because Enable may use them at once, as the prediction
      // ball does with its animation delay.
      element->UpdateView(map.at(type));
      element->Enabled(true);
    } else {
      element->Enabled(false);
    }
  }
}

bool CoinsView::CanActivateElement(ButtonElementType element, int highestPriority) const {
  const auto& map = Settings().ButtonElementsMap;
  auto it = map.find(element);
  return it != map.end() && (it->second.Priority == highestPriority ||
                             it->second.Priority == ShopButtonSettings::kAlwaysActiveElementPriority);
}

void CoinsView::OnClick() {
  // Collected before the elements handle the click: the sale tag switches itself off there and
  // would be missing from the analytics.
  std::vector<std::string> shown;
  for (auto& ref : viewElements)
    if (ref && ref->Enabled()) shown.push_back(kiln::EnumName(ref->GetElementType()));
  for (auto& ref : viewElements)
    if (ref) ref->OnClick();
  // Raised after the elements' own OnClick, so every view decides again with the sale already
  // acknowledged.
  OnAnyCoinsViewClick.Raise();
  AudioController::Instance()->PlayAudioAction(AudioActionType::Store, -1);
  Corvane::Dialogs::DialogsManager::Instance()->ShowShopDialog();
  Corvane::Modules::Analytics::AnalyticsHelper::Shop::TrackClickOnShopButton(shown);
}

void CoinsView::OnItemCollected() {
  auto* label = coinsCountText.Get();
  if (!label) {
    UpdateCoinsCount();
    return;
  }
  kiln::Ref<CoinsView> self = this;
  kiln::Transform& t = label->GetTransform();
  kiln::Sequence pulse = kiln::Tweening::NewSequence();
  pulse.AppendCallback([] { AudioController::Instance()->PlayAudioAction(AudioActionType::CoinsFlyFinish, -1); });
  pulse.Append(kiln::DoScale(t, kPulseScale, kPulseDuration));
  // The new count appears at the peak of the pulse: 0.3 s up to scale 1.3, the text change, then
  // 0.3 s back to 1.
  pulse.AppendCallback([self] {
    if (self) self->UpdateCoinsCount();
  });
  pulse.Append(kiln::DoScale(t, 1.0f, kPulseDuration));
}

}  // namespace Corvane::Views::UI
