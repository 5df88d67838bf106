#pragma once
// Plays its sound on every pointer click of its object.
#include "engine/Component.h"
#include "engine/input/EventHandlers.h"
#include "shell/audio/AudioActionType.h"

namespace Corvane::Views::MainScreen::Settings {

class OnClickSound : public kiln::Component, public kiln::IPointerClickHandler {
 public:
  // Scene data.
  Corvane::Audio::AudioActionType audioActionType = Corvane::Audio::AudioActionType::SettingsDefault;

  void OnPointerClick(kiln::PointerEventData& eventData) override;
};

}  // namespace Corvane::Views::MainScreen::Settings
