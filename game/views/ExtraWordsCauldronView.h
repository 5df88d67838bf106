#pragma once
// The extra-words counter button of the game screen.
//
// The label shows the player's extra-word count whenever the view is enabled and on
// UpdateViews. The pulse (played when an extra word lands or is found again) scales
// the button to 1.3 and back, 0.3 s each way, refreshing the label at its peak;
// PulseCount counts the pulses started.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "foundation/IEventClick.h"

namespace Corvane::Screens::Game::Views {

class ExtraWordsCauldronView : public kiln::Component, public Corvane::Tutorials::IEventClick {
 public:
  // Scene value.
  kiln::Ref<kiln::RichTextLabel> extraWordsCountText;

  kiln::Event<> EventClick;
  kiln::Event<>& GetEventClick() override { return EventClick; }

  static constexpr float kPulseScale = 1.3f;
  static constexpr float kPulseHalfDuration = 0.3f;

  // The label shows the player's extra-word count.
  void UpdateViews();
  // Stops a running pulse first.
  void PlayPulseAnimation();
  // Stops the pulse and puts the scale back.
  void ResetAnimations();
  void OnClick() { EventClick.Raise(); }

  kiln::RectTransform& RectTransform();
  int PulseCount() const { return pulseCount_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  kiln::Ref<kiln::RectTransform> rectTransform_;
  int pulseCount_ = 0;
};

}  // namespace Corvane::Screens::Game::Views
