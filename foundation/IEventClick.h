#pragma once
// How a view lets a tutorial listen to its click: the view raises the event it
// hands out whenever the player taps it.
#include "engine/Event.h"

namespace Corvane::Tutorials {

class IEventClick {
 public:
  virtual ~IEventClick() = default;
  // The click event (no arguments); subscribers keep the token it returns.
  virtual kiln::Event<>& GetEventClick() = 0;
};

}  // namespace Corvane::Tutorials
