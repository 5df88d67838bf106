#pragma once
// What a template binds to the button on its object: the action runs on every click
// for as long as this component lives.
#include <functional>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/Button.h"

namespace Corvane::Views::UI {

class ButtonAction : public kiln::Component {
 public:
  std::function<void()> onClick;

 protected:
  void Awake() override {
    if (auto* button = GetComponent<kiln::Button>())
      click_ = button->OnClick.Add([this] {
        if (onClick) onClick();
      });
  }

 private:
  kiln::Subscription click_;
};

}  // namespace Corvane::Views::UI
