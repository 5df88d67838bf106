#pragma once
// Watches internet reachability: every 0.3 s of game time it reads the platform's
// value and raises NetworkReachabilityChanged when it differs from the last one
// seen (a switch between carrier data and a local network counts). A loss and a
// return within one interval go unseen. Survives scene loads.
#include "engine/Application.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "foundation/KilnSingleton.h"

namespace Corvane::Utils {

class NetworkReachabilityHelper : public Singletons::KilnSingleton<NetworkReachabilityHelper> {
 public:
  static constexpr double kPollInterval = 0.3;

  kiln::Event<> NetworkReachabilityChanged;
  // The platform's value now, not the one last seen.
  kiln::NetworkReachability InternetState() const { return kiln::Application::InternetReachability(); }
  kiln::NetworkReachability CurrentState() const { return currentState_; }

 protected:
  void Initialize() override;

 private:
  kiln::Routine Poll();
  kiln::NetworkReachability currentState_ = kiln::NetworkReachability::NotReachable;
};

}  // namespace Corvane::Utils
