/*
 * Stores a first reading on set-up, then looks for differences in an endless routine.
 */
#include "foundation/NetworkReachabilityHelper.h"

namespace Corvane::Utils {

void NetworkReachabilityHelper::Initialize() {
  // Awake reads this flag after Initialize returns, so setting it here is early enough.
  dontDestroyOnLoad = true;
  currentState_ = kiln::Application::InternetReachability();
  StartRoutine(Poll());
}

kiln::Routine NetworkReachabilityHelper::Poll() {
  for (;;) {
    co_await kiln::WaitSeconds(kPollInterval);
    kiln::NetworkReachability now = kiln::Application::InternetReachability();
    if (now != currentState_) {
      // Stored before the event is raised, so handlers that call CurrentState get the new value.
      currentState_ = now;
      NetworkReachabilityChanged.Raise();
    }
  }
}

}  // namespace Corvane::Utils
