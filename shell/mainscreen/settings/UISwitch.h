#pragma once
// An animated on/off switch: a slider track from 0 (off) to 1 (on) and a localized
// label showing one key per state. A click, or a drag step towards the other side,
// flips it: the slider glides over `tweenSpeed_` seconds, the label changes halfway
// and the callback hears the new state at the end. Further clicks are ignored until
// the glide has ended. Init sets the state without calling back.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/input/EventHandlers.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Slider.h"
#include "foundation/localization/LocalizedComponent.h"

namespace Corvane::Views::MainScreen::Settings {

class UISwitch : public kiln::Component,
                 public kiln::IPointerClickHandler,
                 public kiln::IBeginDragHandler,
                 public kiln::IDragHandler,
                 public kiln::IEndDragHandler {
 public:
  // Scene data.
  kiln::Ref<kiln::Slider> slider;
  kiln::Ref<Extensions::Localization::LocalizedComponent> labelValue;
  std::string onKey;
  std::string offKey;
  float tweenSpeed_ = 0.25f;

  bool CurrentState() const { return currentState_; }
  // Shows `state` at once and keeps the callback for user changes; calls nothing.
  void Init(bool state, std::function<void(bool)> changeState);

  void OnPointerClick(kiln::PointerEventData& eventData) override;
  void OnBeginDrag(kiln::PointerEventData& eventData) override;
  // A step to the right flips an off switch; a step to the left flips an on one.
  void OnDrag(kiln::PointerEventData& eventData) override;
  void OnEndDrag(kiln::PointerEventData& eventData) override;

  virtual void OnClick();
  // Tells the callback the new state; the glide is over.
  virtual void OnSateChange();

  bool IsAnimating() const { return sequence_.IsActive(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowLabel(bool state);

  bool currentState_ = false;
  bool isBeginDraw_ = false;
  std::function<void(bool)> onStateChange_;
  kiln::Sequence sequence_;
};

}  // namespace Corvane::Views::MainScreen::Settings
