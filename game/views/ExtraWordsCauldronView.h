#pragma once
// The extra-words counter button of the game screen.
//
// Least form: the count label, the click event and the rect the extra words fly
// into; the pulse is logged at info level and counted (PulseCount), its animation
// comes with the game screen's views.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "game/tutorials/IEventClick.h"

namespace Corvane::Screens::Game::Views {

class ExtraWordsCauldronView : public kiln::Component, public Corvane::Tutorials::IEventClick {
 public:
  // Scene value.
  kiln::Ref<kiln::RichTextLabel> extraWordsCountText;

  kiln::Event<> EventClick;
  kiln::Event<>& GetEventClick() override { return EventClick; }

  // The label shows the player's extra-word count.
  void UpdateViews();
  void PlayPulseAnimation();
  void OnClick() { EventClick.Raise(); }

  kiln::RectTransform& RectTransform();
  int PulseCount() const { return _pulseCount; }

 private:
  kiln::Ref<kiln::RectTransform> _rectTransform;
  int _pulseCount = 0;
};

}  // namespace Corvane::Screens::Game::Views
