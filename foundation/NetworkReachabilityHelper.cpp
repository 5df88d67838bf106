#include "foundation/NetworkReachabilityHelper.h"

namespace Corvane::Utils {

void NetworkReachabilityHelper::Initialize() {
  dontDestroyOnLoad = true;
  _currentState = kiln::Application::InternetReachability();
  StartRoutine(Poll());
}

kiln::Routine NetworkReachabilityHelper::Poll() {
  for (;;) {
    co_await kiln::WaitSeconds(PollInterval);
    kiln::NetworkReachability now = kiln::Application::InternetReachability();
    if (now != _currentState) {
      _currentState = now;
      NetworkReachabilityChanged.Raise();
    }
  }
}

}  // namespace Corvane::Utils
